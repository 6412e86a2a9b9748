// The player with a real host and a real sound server. What counts is what the microphone hears.

#include "tests/support/listener.h"

#include <QTest>

using enum player::State;

// The distance must be strictly less than the slack.
#define QVERIFY_NEAR(actual, expected, slack)                                                      \
    QCOMPARE_LT(std::abs(double(actual) - (expected)), slack)

// QTest calls init and cleanup around each test, so every test gets a new player, while the sound
// server and the host are shared by all of them.
class PlayerTest : public QObject {
    Q_OBJECT

    SoundServer speaker;
    Host host;
    std::optional<Listener> listener;
    // Members are initialised in the order they are declared, so host must stand above these two,
    // which publish files through it.
    const QString tone = host.put("tone.ram", "@/tone.rm");
    const QString brief = host.put("short.ram", "@/short.rm");
    // The highest thread count seen just after a player was made. cleanup waits until the process
    // is back at or below it.
    long idleThreads = 0;

    /// Plays the address and returns where in its tone the sound begins.
    double startOf(const QString& address)
    {
        speaker.clear();
        listener->play(address);
        // Half a second is well over the 0.15 s that placeAtStart needs. The -1 for silence is at
        // least 1 away from any real place, so it fails every check made on it here.
        return speaker.hears(500ms) ? placeAtStart(speaker.sound()) : -1;
    }

private slots:
    void init()
    {
        listener.emplace();
        // Sound left over from the test before has to die away first, or it would land in this
        // test's take after the clear.
        QVERIFY(speaker.hearsSilence(200ms));
        speaker.clear();
        idleThreads =
            std::max(idleThreads, statusOf(QCoreApplication::applicationPid(), "Threads"));
    }

    void cleanup()
    {
        listener.reset();
        QVERIFY(threadsFallTo(idleThreads));
    }

    void playsEverySampleThenStartsOver()
    {
        // Pause and stop before anything has played must leave the player ready.
        listener->PausePlayback();
        listener->StopPlayback();
        QCOMPARE(listener->status().state, Ready);

        listener->play(brief);
        QCOMPARE(listener->status().state, Connecting);
        QVERIFY(listener->sees(Playing));
        QVERIFY(listener->sees(Finished));
        // Waiting for silence also brings the end of the recording into the take before it is
        // searched.
        QVERIFY(speaker.hearsSilence());
        // The direct decoding must occur in the take as one unbroken run of equal samples, so a
        // single lost, repeated or altered sample fails. An empty reference fails too, because its
        // match is empty.
        QVERIFY(!std::ranges::search(speaker.take(), decodedDirectly("short.rm")).empty());
        QVERIFY_NEAR(listener->status().elapsed / 1.0s, 2.0, 0.1);

        QVERIFY_NEAR(startOf(brief), 0, 0.1);
    }

    void resumesWhereItPaused()
    {
        listener->play(tone);
        QVERIFY(speaker.hears(1200ms));
        listener->PausePlayback();
        // A second pause must not set the sound going again.
        listener->PausePlayback();
        QVERIFY(speaker.hearsSilence());
        const double place = placeAtEnd(speaker.sound());
        QCOMPARE(listener->status().state, Paused);
        QVERIFY_NEAR(listener->status().elapsed / 1.0s, place, 0.15);

        // This discards the requests of the first play, so the empty list below proves that
        // resuming fetched nothing from the host.
        host.requests();
        QVERIFY_NEAR(startOf(tone), place, 0.15);
        QCOMPARE(host.requests(), QStringList());
    }

    void startsOverAfterStopAndWhilePlaying()
    {
        listener->play(tone);
        QVERIFY(speaker.hears(800ms));
        listener->PausePlayback();
        // Stopping must forget the paused place, so the next play begins at 0 and not at about 0.8
        // s.
        listener->StopPlayback();
        QVERIFY(listener->sees(Stopped));
        QVERIFY(speaker.hearsSilence());
        QVERIFY_NEAR(startOf(tone), 0, 0.1);

        QVERIFY(speaker.hears(2s));
        speaker.clear();
        listener->play(tone);
        QVERIFY(speaker.hears(700ms));
        // Had the second play merely carried on, the tone would be past 2 s by now. Started over,
        // it is little further than the 0.7 s just heard.
        QCOMPARE_LT(placeAtEnd(speaker.sound()), 1.5);
    }

    void aNewPlaySilencesTheOldEvenIfItsHostStalls()
    {
        listener->play(tone);
        QVERIFY(speaker.hears(200ms));
        listener->play(host.address("mute/tone.ram"));
        QVERIFY(speaker.hearsSilence());
        QCOMPARE(listener->status().state, Connecting);
    }

    void pauseWhileConnectingHoldsTheSoundBack()
    {
        // This empties the list, so that a request for /tone.rm seen below belongs to this play.
        host.requests();
        listener->play(tone);
        listener->PausePlayback();
        QVERIFY(eventually([&] { return host.requests().contains("/tone.rm"); }));
        speaker.clear();
        QVERIFY(speaker.hearsSilence(600ms));
        // hearsSilence looks only at the end of the take and would accept a short burst before it.
        // This check rules the burst out.
        QVERIFY(speaker.sound().empty());
        QCOMPARE(listener->status().state, Paused);
        QVERIFY_NEAR(startOf(tone), 0, 0.1);
    }

    void partsInDifferentFormatsFollowEachOther()
    {
        listener->play(host.put("parts.ram", "@/speech.rm\n@/short.rm"));
        QVERIFY(listener->sees(Finished));
        QVERIFY(speaker.hearsSilence());
        QVERIFY_NEAR(placeAtStart(speaker.sound()), 0, 0.5);
        QVERIFY(!std::ranges::search(speaker.take(), decodedDirectly("short.rm")).empty());
    }

    void anOutageBetweenPartsIsSatOut()
    {
        listener->play(host.put("parts.ram", "@/version3.ra\n@/flaky/short.rm"));
        QVERIFY(listener->sees(Finished));
        QVERIFY(speaker.hearsSilence());
        QVERIFY(!std::ranges::search(speaker.take(), decodedDirectly("short.rm")).empty());
    }

    void aSlowLineLeavesNoGap()
    {
        // Bytes per second, a quarter above size / 90: a file of 720000 bytes gives 8000 and then
        // 10000.
        const int rate = int(contentsOf(host.pathOf("tone.rm")).size() / 90 * 5 / 4);
        listener->play(host.address(QString("rate=%1/tone.rm").arg(rate)));
        QVERIFY(speaker.hears(6s));
        // 0.005 s is 160 samples. The limit cannot be 0, since a tone is briefly quiet at each
        // zero crossing.
        QCOMPARE_LT(longestGap(speaker.sound()), 0.005);
    }

    void saysWhenItRunsDryAndCarriesOn()
    {
        listener->play(host.address("stall=20000/tone.rm"));
        QVERIFY(listener->sees(Waiting));
        QVERIFY(speaker.hearsSilence());
        const double place = placeAtEnd(speaker.sound());

        // Cleared before the host goes on, the take begins with the first sound after the gap. Its
        // place must match where the sound ran dry, so nothing is skipped or played twice.
        speaker.clear();
        host.put("go", "");
        QVERIFY(speaker.hears(500ms));
        QVERIFY_NEAR(placeAtStart(speaker.sound()), place, 0.05);
        QCOMPARE(listener->status().state, Playing);
    }

    void aFailureIsShownAndTheNextPlayWorks()
    {
        listener->play(host.address("gone.ram"));
        // A pause while connecting must not hide the failure.
        listener->PausePlayback();
        QVERIFY(listener->sees(NotFound));
        // The address that has just failed is published only now, so the same address must work on
        // a second try.
        QVERIFY_NEAR(startOf(host.put("gone.ram", "@/tone.rm")), 0, 0.1);
    }

    void worksThroughAlsaToo()
    {
        // ALSA's default device is our sound server, which is not to be found in any other way.
        const QByteArray server = qgetenv("PULSE_SERVER");
        const QString settings = host.pathOf("alsa.conf");
        writeFile(settings, "pcm.default { type pulse server \"" + server + "\" }");
        qputenv("ALSA_CONFIG_PATH", settings.toUtf8());
        // The address was copied into the ALSA settings above. With this one leading nowhere, the
        // player cannot reach the server directly.
        qputenv("PULSE_SERVER", "unix:/nowhere");
        // QVERIFY returns from the test when it fails. The guard puts the variables back even
        // then, as SoundServer::start and the players of later tests depend on PULSE_SERVER.
        const auto restore = qScopeGuard([&] {
            qputenv("ALSA_CONFIG_PATH", "/dev/null");
            qputenv("PULSE_SERVER", server);
        });

        listener->play(tone);
        QVERIFY(speaker.hears(1s));
        listener->PausePlayback();
        QVERIFY(speaker.hearsSilence());
        const double place = placeAtEnd(speaker.sound());
        QVERIFY_NEAR(startOf(tone), place, 0.3);
        listener->play(brief);
        QVERIFY(listener->sees(Finished));
    }

    void survivesItsSoundServer()
    {
        listener->play(tone);
        QVERIFY(speaker.hears(200ms));
        speaker.kill();
        QVERIFY(listener->sees(NoSoundDevice));
        listener->play(tone);
        QVERIFY(listener->sees(NoSoundDevice));

        speaker.start();
        // After a lost device the tone starts from the beginning, not from where it broke off.
        QVERIFY_NEAR(startOf(tone), 0, 0.1);

        // The server stays, but the device goes.
        outputOf("pactl", {"unload-module", "module-null-sink"});
        QVERIFY(listener->sees(NoSoundDevice));
        listener->play(tone);
        QVERIFY(listener->sees(NoSoundDevice));
        // The unloaded sink comes back only with a new server, which the tests that follow need.
        speaker.kill();
        speaker.start();
    }
};

QTEST_MAIN(PlayerTest)
#include "player_test.moc"
