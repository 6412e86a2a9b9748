// A poor line and a long evening. These take minutes, so scripts/endure runs them, not CI.

#include "platform/player/engine/fetcher.h"
#include "platform/player/engine/ffmpeg.h"
#include "tests/support/listener.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <csignal>
#include <malloc.h>
#include <random>

using enum player::State;

namespace {

const qint64 self = QCoreApplication::applicationPid();

/// What the program has allocated and not freed, in KiB.
long heapInUse()
{
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and counted apart from the rest, so the two figures are
    // added.
    return long(heap.uordblks + heap.hblkhd) / 1024;
}

qsizetype openFiles()
{
    // Sockets and pipes show up as links to nothing, which QDir lists only with the System filter.
    // The count also takes in "." and "..", so only a difference between two counts means
    // anything.
    return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System).size();
}

} // namespace

class EnduranceTest : public QObject {
    Q_OBJECT

    SoundServer speaker;
    // Members are destroyed in reverse order, so the listener goes while the host and the sound
    // server still exist.
    Host host;
    Listener listener;

    /// The long tone, on a line so many times as fast as the recording needs.
    QString toneAt(double speed, const QString& habits = {})
    {
        // The tone lasts 90 s. If its file had 90,000 bytes it would need 1000 a second, and a
        // speed of 1.25 would ask the host for rate=1250.
        const double bytesPerSecond = double(contentsOf(host.pathOf("tone.rm")).size()) / 90;
        return host.address(
            QString("rate=%1%2/tone.rm").arg(int(speed * bytesPerSecond)).arg(habits));
    }

    [[nodiscard]] bool hearsTheWholeToneUnbroken()
    {
        // Finished and then silence come first, so that the last samples have been heard. The
        // directly decoded tone must then occur in one piece; silence around it does no harm, but
        // a gap or a lost sample inside it does.
        return listener.sees(Finished, 120s) && speaker.hearsSilence()
               && !std::ranges::search(speaker.take(), decodedDirectly("tone.rm")).empty();
    }

private slots:
    void init()
    {
        listener.StopPlayback();
        // Clearing before the silence would let the tail of the last test into the next one.
        QVERIFY(speaker.hearsSilence());
        speaker.clear();
    }

    void twoHoursEndWithTheMemoryOfTheFirstMinute()
    {
        player::ffmpeg::configure();
        long samples = 0, afterAMinute = 0, most = 0;
        // Drains the fetcher without a sound device, so two hours of sound pass in minutes.
        const auto status =
            drain(std::bind_front(player::fetch, host.address("two-hours.rm").toStdString()),
                  [&](auto piece) {
                      samples += std::ssize(piece);
                      QThread::msleep(2); // so that the queue stays full
                      most = std::max(most, statusOf(self, "VmRSS"));
                      // Holds the peak of the first minute, 480,000 samples at 8000 a second, and
                      // then stays as it is while the peak may grow.
                      if (samples <= 60 * 8000)
                          afterAMinute = most;
                  });
        qInfo("resident: %ld KiB after a minute, at most %ld KiB", afterAMinute, most);
        QCOMPARE(status.state, Finished);
        QCOMPARE(samples, 7200 * 8000);
        // Two hours may take at most 2 MiB more than the first minute did, so memory must not grow
        // with the length.
        QCOMPARE_LT(most - afterAMinute, 2048);
    }

    void aLineOfOneAndAQuarterLeavesNoGap()
    {
        // The 90 s of tone take 72 s to arrive, which leaves little in hand at the start.
        listener.play(toneAt(1.25));
        QVERIFY(hearsTheWholeToneUnbroken());
    }

    void dropsEveryFewSecondsAreNotHeard()
    {
        listener.play(toneAt(1.5, ",drop=25000"));
        QVERIFY(hearsTheWholeToneUnbroken());
    }

    void twentySecondOutagesAreNotHeard()
    {
        // At three times the needed speed, 12 s of listening can bring in up to 36 s of tone. The
        // lead of 24 s then outlasts the 20 s without a host.
        listener.play(toneAt(3));
        QVERIFY(speaker.hears(12s));
        host.stop(); // refuses
        QVERIFY(speaker.hears(32s));
        host.start();
        QVERIFY(speaker.hears(45s));
        // A stopped process keeps its connections open, so the fetcher sees silence here and not
        // the refusal of the first outage.
        kill(pid_t(host.processId()), SIGSTOP); // says nothing
        // Kept in a variable so that the host is woken before a check can leave the test.
        const bool wentOn = speaker.hears(65s);
        kill(pid_t(host.processId()), SIGCONT);
        QVERIFY(wentOn && hearsTheWholeToneUnbroken());
    }

    void aHostMayBeAwayForTheWholeOfALongPause()
    {
        listener.play(toneAt(2));
        QVERIFY(speaker.hears(2s));
        listener.PausePlayback();
        host.stop();
        // Waits out the full 70 s, longer than the minute after which a host is given up during
        // play.
        QVERIFY(!listener.sees(ConnectionLost, 70s));
        const double place = placeAtEnd(speaker.sound());

        host.start();
        speaker.clear();
        // The same address as before, so this resumes the paused recording. The place at its start
        // must match the place where the sound broke off.
        listener.play(toneAt(2));
        QVERIFY(speaker.hears(20s));
        QCOMPARE_LT(std::abs(placeAtStart(speaker.sound()) - place), 0.15);
        QCOMPARE_LT(longestGap(speaker.sound()), 0.005);
    }

    void aHostThatStaysAwayIsGivenUpWithinAMinute()
    {
        listener.play(toneAt(2));
        QVERIFY(speaker.hears(2s));
        host.stop();
        QElapsedTimer away;
        away.start();
        // Waiting must be reported before the loss. The result is kept so that the host is started
        // again in either case.
        const bool gaveUp = listener.sees(Waiting) && listener.sees(ConnectionLost, 60s);
        qInfo("gave up after %lld ms", away.elapsed());
        host.start();
        QVERIFY(gaveUp && away.elapsed() < 60'000);
    }

    void aThousandPressesLeaveNothingBehind()
    {
        // A metafile, a short and a slow recording, a host that is silent, one that stalls and an
        // address that is missing, so that the presses interrupt a fetch in many states.
        const QStringList addresses{host.put("tone.ram", "@/tone.rm"),
                                    host.address("short.rm"),
                                    toneAt(1.25),
                                    host.address("mute/tone.rm"),
                                    host.address("stall=9000/tone.rm"),
                                    host.address("missing")};
        // A fixed seed gives the same presses on each run, so a failure can be repeated.
        std::mt19937 random(1);
        qint64 slowest = 0;
        const auto press = [&](int times) {
            const int pauses[] = {0, 0, 1, 5, 20, 60, 150};
            // The wait is the loop's last step and lets events through. The pauses average about
            // 34 ms, so a thousand presses take some 34 s.
            for (QElapsedTimer timer; times-- > 0; QTest::qWait(pauses[random() % 7])) {
                timer.start();
                // The first of the addresses comes up most, so that some pauses are resumed.
                if (const auto button = random() % 5; button < 3)
                    listener.play(addresses[button == 0 ? 0 : random() % addresses.size()]);
                else if (button == 3)
                    listener.PausePlayback();
                else
                    listener.StopPlayback();
                slowest = std::max(slowest, timer.nsecsElapsed());
                // Empties the records of the test itself, which would otherwise count as growth of
                // the program.
                speaker.clear();
                host.requests();
            }
            listener.StopPlayback();
        };

        // Taken before the first press, when no playback thread has been started.
        const long threads = statusOf(self, "Threads");
        press(50); // libraries set themselves up on first use
        QVERIFY(threadsFallTo(threads));
        const auto files = openFiles();
        const long heap = heapInUse();
        const long resident = statusOf(self, "VmRSS");

        press(1000);
        QVERIFY(threadsFallTo(threads));
        qInfo("slowest press %.1f ms; heap %ld -> %ld KiB; resident %ld -> %ld KiB",
              double(slowest) / 1e6, heap, heapInUse(), resident, statusOf(self, "VmRSS"));
        QCOMPARE_LT(slowest, 1'000'000'000); // a press that waits for a stalled host takes twelve
        // Compared exactly: one connection or pipe left open in a thousand presses is enough to
        // fail.
        QCOMPARE(openFiles(), files);
        QCOMPARE_LT(heapInUse() - heap, 512);
#ifndef __SANITIZE_THREAD__ // whose own records only grow
        QCOMPARE_LT(statusOf(self, "VmRSS") - resident, 2048);
#endif

        listener.play(addresses[0]);
        QVERIFY(speaker.hears(1s));
    }

    void aHungSoundServerIsReported()
    {
        for (const char* recording : {"tone.rm", "short.rm"}) { // still arriving, and all there
            speaker.clear();
            listener.play(host.address(recording));
            QVERIFY(speaker.hears(200ms));
            // A stopped server keeps its connection but takes no more sound, so the player must
            // notice by itself that nothing moves.
            kill(pid_t(speaker.processId()), SIGSTOP);
            const bool reported = listener.sees(NoSoundDevice, 15s);
            // Woken before the check, or a failure would leave the server frozen for the tests
            // that follow.
            kill(pid_t(speaker.processId()), SIGCONT);
            QVERIFY(reported && speaker.hearsSilence());
        }
    }

    void theSoundServerMayDieAtAnyMoment()
    {
        std::mt19937 random(1);
        for (int round = 0; round < 500; ++round) {
            listener.play(host.address("tone.rm"));
            // Up to 20 ms, so that the kill falls now before, now during and now after the start
            // of the sound.
            QThread::usleep(random() % 20'000);
            // Rounds 0, 3, 6 and so on also die with a pause just asked for.
            if (round % 3 == 0)
                listener.PausePlayback();
            speaker.kill();
            listener.play(host.address("tone.rm"));
            // The server is still dead here, so the second play must report it. The next round
            // needs it running again.
            QVERIFY(listener.sees(NoSoundDevice));
            speaker.start();
        }
        listener.play(host.address("tone.rm"));
        QVERIFY(speaker.hears(1s));
    }
};

QTEST_MAIN(EnduranceTest)
#include "endurance_test.moc"
