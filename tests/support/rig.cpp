/*
 * Starts the servers that surround the player, records what it plays and measures the recording.
 * Each server is a child process; the hosts print their port, and parec records PulseAudio's null
 * sink into a pipe that take() empties into the current take. That pipe fills only while events
 * are handled or the microphone is waited for, so the waiting functions do one or the other. The
 * pitch of the test tone rises steadily, which lets a place in it be read from the sound alone.
 * drain() needs no sound server: it empties a SoundQueue directly.
 */
#include "tests/support/rig.h"

#include "platform/player/engine/failure.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <thread>

#ifdef __SANITIZE_THREAD__
// ThreadSanitizer takes QProcess's clone for a fork, and stops watching the thread that called it.
extern "C" int __clone(int (*)(void*), void*, int, void*, ...);
// The asm label gives this function the name clone, so QProcess's call arrives here and goes on to
// glibc's __clone, past ThreadSanitizer's own interceptor.
extern "C" Q_DECL_EXPORT int cloneUnwatched(int (*run)(void*), void* stack, int flags,
                                            void* argument, int* id) asm("clone");
int cloneUnwatched(int (*run)(void*), void* stack, int flags, void* argument, int* id)
{
    return __clone(run, stack, flags, argument, id);
}
#endif

namespace {

bool isAudible(player::Sample sample)
{
    // 300 is about one percent of the 16-bit range, so faint noise still counts as silence.
    return std::abs(sample) > 300;
}

/// The pitch is counted from the rising zero crossings; it tells the middle of the stretch.
double placeAtMiddle(std::span<const player::Sample> stretch)
{
    std::vector<double> crossings;
    for (std::size_t i = 1; i < stretch.size(); ++i) {
        // The crossing is interpolated between two samples: with -100 followed by 300 at index i,
        // it lies at i - 0.75. The signs differ, so the divisor is never 0.
        if (stretch[i - 1] < 0 && stretch[i] >= 0)
            crossings.push_back(double(i) - double(stretch[i]) / (stretch[i] - stretch[i - 1]));
    }
    if (crossings.size() < 2)
        return -1;
    // 31 crossings that span 2400 samples enclose 30 periods: 30 * 32000 / 2400 is 400 Hz. The
    // tone starts at 300 Hz and gains 50 Hz a second, so that is the place 2 s.
    const double hertz =
        double(crossings.size() - 1) * SoundServer::rate / (crossings.back() - crossings.front());
    return (hertz - 300) / 50;
}

// A place is measured over a tenth of a second that keeps a twentieth away from the edge.
constexpr std::size_t twentieth = SoundServer::rate / 20;

} // namespace

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    return QTest::qWaitFor(condition, int(limit.count()));
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    Child command;
    command.launch(program, arguments);
    // Blocks for at most Qt's default of 30 s. A command that is still running then is killed as
    // command goes out of scope.
    command.waitForFinished();
    return QString::fromUtf8(command.readAll()).trimmed();
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(contents) != contents.size())
        qFatal("Cannot write %s", qPrintable(path));
}

Sound decodedDirectly(const QString& recording)
{
    const QByteArray bytes = contentsOf(RECORDINGS "/" + recording + ".pcm");
    const auto* samples = reinterpret_cast<const player::Sample*>(bytes.constData());
    // Two bytes make a sample. The samples are copied here, before bytes is destroyed.
    return {samples, samples + bytes.size() / 2};
}

long statusOf(qint64 process, const QByteArray& field)
{
    const QByteArray status = contentsOf(QString("/proc/%1/status").arg(process));
    // The line break in front keeps voluntary_ctxt_switches from matching inside
    // nonvoluntary_ctxt_switches. It also means that the very first line of the file cannot be
    // found.
    const qsizetype at = status.indexOf('\n' + field + ':');
    return at < 0 ? 0 : std::atol(status.constData() + at + field.size() + 2);
}

long wakeUpsOf(qint64 process)
{
    long sum = 0;
    // Only living threads are listed, so the sum can fall when one ends. A thread that ends before
    // it is read adds 0.
    for (const QString& thread : QDir(QString("/proc/%1/task").arg(process)).entryList({"[0-9]*"}))
        sum += statusOf(thread.toLongLong(), "voluntary_ctxt_switches");
    return sum;
}

void Child::launch(const QString& program, const QStringList& arguments)
{
    start(program, arguments);
    if (!waitForStarted())
        qFatal("Cannot start %s", qPrintable(program));
}

void Child::end()
{
    kill();
    // Waiting makes sure the process is gone, so that a server can start again on the same port.
    waitForFinished();
}

int Child::awaitExit()
{
    const bool ended = eventually([&] { return state() == NotRunning; }, 10s);
    return ended && exitStatus() == NormalExit ? exitCode() : -1;
}

void Server::start()
{
    // Debian's own Python, which is the one that has GStreamer's bindings.
    process_.launch("/usr/bin/python3",
                    QStringList(command_).replaceInStrings("PORT", QString::number(port_)));
    // The first line of output is the port. A first start passes 0 and learns the real port here;
    // a later start passes that one, so old addresses stay valid.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead())
            qFatal("The server did not start: %s", process_.readAllStandardError().constData());
    }
    port_ = process_.readLine().trimmed().toInt();
}

QString Server::address(const QString& path) const
{
    return QString("%1://127.0.0.1:%2/").arg(scheme_).arg(port_) + path;
}

Host::Host(int port, const QString& certificate)
    : Server(certificate.isEmpty() ? "http" : "https", port)
{
    for (const QFileInfo& recording : QDir(RECORDINGS).entryInfoList(QDir::Files))
        QFile::link(recording.filePath(), pathOf(recording.fileName()));
    command_ = QStringList{SUPPORT "/host.py", folder_.path(), "PORT"};
    if (!certificate.isEmpty())
        command_ << certificate;
    // This must come last, since it runs command_.
    start();
}

QString Host::put(const QString& path, QByteArray contents)
{
    // A zero byte marks the contents as binary, and they are stored untouched. In a text,
    // "@/tone.rm" becomes the full address of tone.rm on this host.
    if (!contents.contains('\0'))
        contents.replace("@/", address({}).toUtf8());
    writeFile(pathOf(path), contents);
    return address(path);
}

QStringList Host::requests()
{
    // Fetches what is already in the pipe without waiting. A request that arrives later shows up
    // in the next call.
    while (process_.waitForReadyRead(0)) {
    }
    return QString::fromUtf8(process_.readAll()).split('\n', Qt::SkipEmptyParts);
}

RtspHost::RtspHost() : Server("rtsp", 0)
{
    command_ = QStringList{SUPPORT "/rtsp_host.py", RECORDINGS "/tone.ac3", "PORT"};
    start();
}

void SoundServer::start()
{
    const QString socket = qEnvironmentVariable("PULSE_SERVER").remove("unix:");
    if (socket.isEmpty())
        qFatal("Run this through tests/support/on-desktop");
    server_.launch("pulseaudio",
                   {"-n", "--exit-idle-time=-1", "--use-pid-file=no", "-L",
                    QString("module-null-sink rate=%1 channels=1 norewinds=1").arg(rate), "-L",
                    "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    // A launched server is not yet a listening one. pactl prints a sink only when the server
    // answers and the sink is loaded.
    if (!eventually([] { return !outputOf("pactl", {"list", "short", "sinks"}).isEmpty(); }))
        qFatal("No sound server: %s", server_.readAllStandardError().constData());

    // Rate and channel count equal those of the sink, so nothing is resampled and the take can be
    // compared sample by sample with decodedDirectly.
    microphone_.launch("parec", {"--device=null.monitor", "--latency-msec=5", "--channels=1",
                                 "--format=s16ne", QString("--rate=%1").arg(rate)});
    if (!microphone_.waitForReadyRead())
        qFatal("No microphone: %s", microphone_.readAllStandardError().constData());
    clear();
}

void SoundServer::kill()
{
    server_.end();
    microphone_.end();
}

void SoundServer::clear()
{
    microphone_.waitForReadyRead(0);
    // What is still buffered must be moved into the take before it is emptied, or old sound would
    // open the new take.
    take();
    take_.clear();
}

const Sound& SoundServer::take()
{
    // Only whole samples are taken: of 7 bytes, 6 are read as 3 samples and the last waits for its
    // other half.
    const qint64 fresh = microphone_.bytesAvailable() / 2;
    take_.resize(take_.size() + fresh);
    microphone_.read(reinterpret_cast<char*>(take_.data() + take_.size() - fresh), 2 * fresh);
    return take_;
}

Sound SoundServer::sound()
{
    const auto first = std::ranges::find_if(take(), isAudible);
    const auto last = std::find_if(take_.crbegin(), take_.crend(), isAudible).base();
    // In a silent take, first is the end and last the beginning, so the result is empty.
    return first < last ? Sound(first, last) : Sound();
}

bool SoundServer::awaitFirstSound()
{
    // Waits on the microphone's pipe alone, to return as soon as a piece with sound arrives. It
    // gives up once the take is 30 s long, silence included.
    while (sound().empty() && secondsOf(take_) < 30 && microphone_.waitForReadyRead()) {
    }
    return !sound().empty();
}

bool SoundServer::hears(std::chrono::milliseconds ofSound)
{
    // Only silence at the ends is left out, so a gap in the middle counts as sound. Playing takes
    // its own time, which is why the limit grows with the length.
    return eventually([&] { return secondsOf(sound()) * 1s >= ofSound; }, ofSound + 30s);
}

bool SoundServer::hearsSilence(std::chrono::milliseconds atTheEnd)
{
    const auto samples = rate * atTheEnd / 1s;
    return eventually([&] {
        // 400 ms are 12800 samples. The size is checked first, because a shorter take would put
        // the start of the range before its beginning.
        return std::ssize(take()) >= samples
               && std::none_of(take_.end() - samples, take_.end(), isAudible);
    });
}

double secondsOf(const Sound& sound)
{
    return double(sound.size()) / SoundServer::rate;
}

double placeAtStart(const Sound& sound)
{
    // Measures from 0.05 s to 0.15 s, whose middle is 0.1 s after the start: a pitch that tells
    // 2.1 s means a start at 2.0 s. The sound must last at least 0.15 s, or the subspan is out of
    // range.
    return placeAtMiddle(std::span(sound).subspan(twentieth, 2 * twentieth)) - 0.1;
}

double placeAtEnd(const Sound& sound)
{
    // The mirror image: the stretch ends 0.05 s before the end and its middle lies 0.1 s before
    // it. At least 0.15 s of sound is needed here too.
    return placeAtMiddle(std::span(sound).last(3 * twentieth).first(2 * twentieth)) + 0.1;
}

double longestGap(const Sound& sound)
{
    int longest = 0;
    int current = 0;
    for (const player::Sample sample : sound) {
        current = isAudible(sample) ? 0 : current + 1;
        longest = std::max(longest, current);
    }
    return double(longest) / SoundServer::rate;
}

player::Status drain(const std::function<void(player::SoundQueue&)>& fetch,
                     const std::function<void(std::span<const player::Sample>)>& listen)
{
    player::SoundQueue queue([] {});
    // Declared after the queue, so it is destroyed and joined before the queue goes.
    const std::jthread fetcher(fetch, std::ref(queue));
    try {
        for (Sound piece(1 << 16); queue.beginRun();) {
            const std::size_t count = queue.take(piece);
            listen(std::span(piece).first(count));
            // Samples count as heard at once, where a real device would take its time.
            queue.markHeard(count);
        }
    } catch (const player::Cancelled&) {
    }
    return queue.status();
}
