// Measures the program beside two general players, in one run, on one recording from loopback.

#include "publisher.h"
#include "resources/texts.h"
#include "tests/support/rig.h"
#include "tests/support/xdo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTest>
#include <QUrl>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>

namespace {

// The counts are odd, so that each median is a value that was really measured.
constexpr int launches = 15;
constexpr int plays = 15;
constexpr int listenings = 3;
constexpr auto listeningTime = 10s;

// `qFatal` ends the process, so no table is printed after a step that failed.
void require(bool condition, const char* what)
{
    if (!condition)
        qFatal("The benchmark failed waiting for %s", what);
}

// Takes a copy because it sorts. Fifteen values give index 7, the eighth smallest. The list must
// not be empty, or the index would lie outside it.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double millisecondsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Adds up the first field of each thread's schedstat, its time on the processor in nanoseconds,
// and returns milliseconds. Only threads that still exist have a folder here and are counted.
double processorMilliseconds(qint64 process)
{
    const QDir threads(QString("/proc/%1/task").arg(process));
    double sum = 0;
    for (const QString& thread : threads.entryList({"[0-9]*"}))
        sum += contentsOf(threads.filePath(thread + "/schedstat")).split(' ')[0].toDouble();
    return sum / 1e6;
}

/// A player under measurement, and what was measured.
struct Contender {
    virtual ~Contender() = default;
    virtual QStringList command() const = 0;
    /// Readies a running player, so that `play` is a single message.
    virtual void prepare() {}
    virtual void play() = 0;
    virtual void stop() = 0;

    void launch() { process.launch(command().first(), command().mid(1)); }

    Child process;
    // Each measurement adds one value. A list stays empty where a player is not measured, and its
    // cell in the table is then blank.
    std::vector<double> toWindow, toSound, memory, processor;
};

// Drives the program through its window with simulated clicks. One xdotool process stays open and
// reads commands from its standard input, so that no process start falls into the timed span.
struct Ours : Contender {
    QStringList command() const override { return {BUILD_FOLDER "/sermon-player"}; }
    void prepare() override
    {
        window = xdo::awaitActive(texts::mainCaption);
        xdo::press("Down Down");
        // `prepare` runs again at each start, so the xdotool of the previous start has to go
        // first.
        hand.end();
        hand.launch("xdotool", {"-"});
    }
    void play() override { click(xdo::play); }
    void stop() override { click(xdo::stop); }

    void click(QPoint button)
    {
        hand.write(QString("mousemove --window %1 %2 %3 mousedown 1 mouseup 1\n")
                       .arg(window)
                       .arg(button.x())
                       .arg(button.y())
                       .toUtf8());
        // Sends the buffered line now instead of at the next turn of the event loop, whose delay
        // would enter the timing.
        hand.waitForBytesWritten();
    }

    QString window;
    Child hand;
};

// Controls mpv by text commands over a local socket. The window option also goes into the socket's
// name, so the two instances use `mpv-immediate` and `mpv-no` and cannot reach each other's
// process.
struct Mpv : Contender {
    Mpv(QString stream, QString window) : address(std::move(stream)), forceWindow(std::move(window))
    {
    }

    // Plain X11 output: without a graphics card it is mpv's lightest and quickest.
    QStringList command() const override
    {
        return {"mpv",
                "--no-config",
                "--no-terminal",
                "--idle",
                "--vo=x11",
                "--ao=pulse",
                "--force-window=" + forceWindow,
                "--input-ipc-server=" + socket};
    }
    void prepare() override
    {
        // A local socket connects only from the unconnected state, so what is left of the previous
        // start's connection is dropped first.
        remote.abort();
        require(
            eventually([&] { return remote.connectToServer(socket), remote.waitForConnected(); }),
            "mpv");
    }
    void play() override { send("loadfile " + address); }
    void stop() override { send("stop"); }

    void send(const QString& line)
    {
        remote.write(line.toUtf8() + '\n');
        remote.flush();
    }

    const QString address, forceWindow;
    // Built from `forceWindow`, which therefore has to be declared above it.
    const QString socket = QDir::temp().filePath("mpv-" + forceWindow);
    QLocalSocket remote;
};

// Takes no messages: `main` gives it the recording on the command line, so its time from Play to
// sound is not measured.
struct Audacious : Contender {
    QStringList command() const override { return {"audacious"}; }
    void play() override {}
    void stop() override {}
};

/// From starting the process until the window manager has put its window on the screen.
void measureLaunch(Contender& player)
{
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The subscription must be in place before the player starts, or its map event could be
    // missed. The checked request waits until the server has handled it.
    xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));

    QElapsedTimer timer;
    timer.start();
    player.launch();
    for (bool mapped = false; !mapped;) {
        xcb_generic_event_t* event = xcb_wait_for_event(x);
        // A null event means that the connection to the X server has broken.
        require(event, "the X server");
        // A map event from any window directly under the root ends the wait, so nothing else may
        // open one meanwhile.
        mapped = event->response_type == XCB_MAP_NOTIFY;
        std::free(event);
    }
    player.toWindow.push_back(millisecondsSince(timer));
    xcb_disconnect(x);
    QTest::qWait(300);
    player.process.end();
    QTest::qWait(100);
}

void measurePlay(Contender& player, SoundServer& speaker)
{
    // Earlier sound is cleared before the clock starts, so that the first sound heard belongs to
    // this round. The silence required at the end keeps this round's sound out of the next.
    speaker.clear();
    QElapsedTimer timer;
    timer.start();
    player.play();
    require(speaker.awaitFirstSound(), "sound");
    player.toSound.push_back(millisecondsSince(timer));
    QTest::qWait(200);
    player.stop();
    require(speaker.hearsSilence(), "silence");
}

/// The player has just been told to play.
void measureListening(Contender& player, SoundServer& speaker)
{
    const qint64 process = player.process.processId();
    speaker.clear();
    // A second of sound has to be heard before the first processor reading, which keeps the work
    // of connecting out of the figure.
    require(speaker.hears(1s), "sound");
    const double before = processorMilliseconds(process);
    QTest::qWait(listeningTime / 1ms);
    // Dividing by the ten seconds gives milliseconds of processor time per second of listening:
    // 250 ms over the span become 25.
    player.processor.push_back((processorMilliseconds(process) - before) / (listeningTime / 1s));
    // `VmHWM` is the peak resident size in kB since the process started, so 51200 becomes 50 MiB
    // and start-up is included.
    player.memory.push_back(double(statusOf(process, "VmHWM")) / 1024);
}

void start(Contender& player)
{
    player.launch();
    player.prepare();
    QTest::qWait(1000);
}

long wakeUpsInTenSeconds(const Contender& player)
{
    // Lets the last change of state settle before the first of two readings taken ten seconds
    // apart.
    QTest::qWait(3000);
    const long before = wakeUpsOf(player.process.processId());
    QTest::qWait(10'000);
    return wakeUpsOf(player.process.processId()) - before;
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    SoundServer speaker;
    Host host(QUrl("http://" CONTENT_HOST_A).port());
    host.put("Dudivadu22/8.ram", "@/tone.rm");
    const QString stream = host.address("tone.rm");
    Ours ours;
    Mpv mpv(stream, "immediate");
    Mpv bareMpv(stream, "no");
    Audacious audacious;

    // The players take turns within a round, so a slow drift of the machine touches them alike.
    // `bareMpv` is left out because it opens no window, and the wait for a map event would not
    // end.
    for (int round = 0; round < launches; ++round) {
        for (Contender* player : std::initializer_list<Contender*>{&ours, &mpv, &audacious})
            measureLaunch(*player);
    }

    for (Contender* player : std::initializer_list<Contender*>{&ours, &mpv, &bareMpv}) {
        start(*player);
        for (int round = 0; round < plays; ++round)
            measurePlay(*player, speaker);
        player->process.end();
        // Each listening gets a fresh process, because a peak memory figure cannot fall again
        // between rounds.
        for (int round = 0; round < listenings; ++round) {
            start(*player);
            player->play();
            measureListening(*player, speaker);
            player->process.end();
        }
    }
    for (int round = 0; round < listenings; ++round) {
        audacious.process.launch("audacious", {stream});
        measureListening(audacious, speaker);
        audacious.process.end();
    }

    const auto cell = [](const std::vector<double>& values) {
        return values.empty() ? QString() : QString::number(median(values), 'f', 1);
    };
    // `of` points to one of the lists in `Contender`, so the same lambda serves every figure. The
    // ratio is our median divided by the peer's: 150 ms against 200 ms gives 0.75, and less than 1
    // is in our favour.
    const auto row = [&](const char* figure, auto of, const Contender& peer, const char* target) {
        const QStringList cells{figure,
                                cell(ours.*of),
                                cell(mpv.*of),
                                cell(bareMpv.*of),
                                cell(audacious.*of),
                                QString::number(median(ours.*of) / median(peer.*of), 'f', 2),
                                target};
        std::printf("| %s |\n", qPrintable(cells.join(" | ")));
    };
    const bool mpvOpensFirst = median(mpv.toWindow) < median(audacious.toWindow);
    std::puts("| median | ours | mpv | mpv, no window | Audacious | ratio | target |\n"
              "| --- | ---: | ---: | ---: | ---: | ---: | --- |");
    // The cast gives the conditional a common base type, since it cannot join two sibling classes
    // by itself.
    row("launch to window, ms", &Contender::toWindow,
        mpvOpensFirst ? static_cast<Contender&>(mpv) : audacious, "1.0 × the faster peer");
    row("Play to first sound, ms", &Contender::toSound, mpv, "1.0 × mpv");
    row("peak memory, MiB", &Contender::memory, mpv, "0.75 × mpv");
    row("processor, ms a second", &Contender::processor, mpv, "1.0 × mpv");

    start(ours);
    const long idle = wakeUpsInTenSeconds(ours);
    ours.play();
    QTest::qWait(1000);
    ours.click(xdo::pause);
    const long paused = wakeUpsInTenSeconds(ours);
    ours.stop();
    // The third count is taken while the arguments are evaluated, after the stop above, so the
    // line appears about thirteen seconds later.
    std::printf("\nWake-ups in ten seconds: %ld idle, %ld paused, %ld stopped.\n", idle, paused,
                wakeUpsInTenSeconds(ours));
}
