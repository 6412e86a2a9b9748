// From a stream address to samples, against real servers, compared with the file decoded directly.

#include "platform/player/engine/failure.h"
#include "platform/player/engine/fetcher.h"
#include "platform/player/engine/ffmpeg.h"
#include "tests/support/rig.h"

#include <QTest>

#include <thread>

using enum player::State;

namespace {

struct Heard {
    player::Status status;
    Sound sound;
};

// Fetches an address to its end and returns how it ended together with the samples. The optional
// callback sees all the sound so far after each piece, which lets a test disturb the server in
// mid-stream.
Heard hear(const QString& address, const std::function<void(const Sound&)>& meanwhile = {})
{
    Sound sound;
    // Binds the address alone; the queue is left open as the remaining argument, for drain to
    // supply.
    const auto status =
        drain(std::bind_front(player::fetch, address.toStdString()), [&](auto piece) {
            sound.insert(sound.end(), piece.begin(), piece.end());
            if (meanwhile)
                meanwhile(sound);
        });
    return {status, sound};
}

Sound joined(const QString& recordings)
{
    Sound all;
    // "short.rm speech.rm" gives the two decodings end to end. The empty text gives no parts and
    // so no sound, which is what the failing rows expect.
    for (const QString& recording : recordings.split(' ', Qt::SkipEmptyParts))
        std::ranges::copy(decodedDirectly(recording), std::back_inserter(all));
    return all;
}

} // namespace

// Fetches from servers run by the test and demands the exact samples of a direct decoding, so a
// lost, doubled or altered sample fails. The cases cover formats, metafiles, broken connections
// and addresses that must not be followed.
class FetchTest : public QObject {
    Q_OBJECT

    Host host;

private slots:
    void initTestCase()
    {
        // These tests call the fetcher without a player, so they do the set-up themselves.
        player::ffmpeg::configure();
        const QByteArray local = host.pathOf("short.rm").toUtf8();
        const QByteArray tone = contentsOf(host.pathOf("tone.rm"));
        host.put("inner.ram", "@/speech.rm");
        host.put("to-recording", "@/short.rm");
        host.put("to-file", "file://" + local);
        // The redirect leads to its own address, a circle that the fetcher has to break off.
        host.put("to-itself", "@/redirect/to-itself");
        host.put("empty", "");
        host.put("page", "<!DOCTYPE html><p>Not here</p>");
        host.put("comments", "# and so on\n");
        // A well-formed playlist, so that it is refused for the local file it names and not for
        // its form.
        host.put("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nfile://" + local
                                  + "\n#EXT-X-ENDLIST\n");
        host.put("list.ffconcat", "ffconcat version 1.0\nfile '" + local + "'\n");
        host.put("half.rm", tone.left(tone.size() / 2));
        // The first 100 bytes do not complete the header, while half.rm above has sound to play
        // before it breaks off.
        host.put("header.rm", tone.left(100));
    }

    void recordingsSoundAsDecodedDirectly_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("short.rm") << 2.0;
        QTest::newRow("speech.rm") << 2.0;
        QTest::newRow("version3.ra") << 4.0;
        QTest::newRow("version4.ra") << 4.3;
        QTest::newRow("sipr.rm") << 3.8;
        QTest::newRow("cook.rm") << 6.9;
        QTest::newRow("live.rm") << 2.0;
        QTest::newRow("mid-frame.mp3") << 4.0;
        QTest::newRow("video.rm") << 4.0;
        QTest::newRow("rates-mixed.rm") << 3.0;
        QTest::newRow("rates-in-turn.rm") << 12.0;
        QTest::newRow("tagged.mp3") << 4.0;
        QTest::newRow("bare.mp3") << 4.0;
    }

    void recordingsSoundAsDecodedDirectly()
    {
        QFETCH(double, seconds);
        // The name of each row is also the name of the file.
        const QString file = QTest::currentDataTag();
        const auto [status, sound] = hear(host.address(file));
        QCOMPARE(status.state, Finished);
        // Checked before the samples because a wrong count is printed, whereas a failed comparison
        // of the sounds says only that they differ.
        QCOMPARE(sound.size(), decodedDirectly(file).size());
        QVERIFY(sound == decodedDirectly(file));
        // An unknown length counts as zero and so fails against each of these rows.
        QVERIFY(std::abs(status.length.value_or(0s) / 1.0s - seconds) < 0.15);
    }

    void metafilesLeadWhereTheyShould_data()
    {
        QTest::addColumn<QByteArray>("metafile");
        QTest::addColumn<player::State>("ending");
        QTest::addColumn<QString>("recordings");
        // Leaving out the recordings means that not one sample may be heard.
        const auto row = [](const char* name, QByteArray metafile, player::State ending,
                            QString recordings = {}) {
            QTest::newRow(name) << metafile << ending << recordings;
        };
        const QByteArray local = host.pathOf("short.rm").toUtf8();

        // The second, third and fourth lines cannot be played and are passed over without spoiling
        // the ending.
        row("in order, past dead lines", "@/short.rm\npnm://h/a\n@/missing\n@/random\n@/speech.rm",
            Finished, "short.rm speech.rm");
        // Lines after the stop mark are a fallback, used when nothing before it could be played,
        // as the next row shows.
        row("fallback not needed", "@/short.rm\n--stop--\n@/speech.rm", Finished, "short.rm");
        row("fallback needed", "rtsp://127.0.0.1:1/a\n--stop--\n@/speech.rm", Finished,
            "speech.rm");
        row("another metafile", "@/inner.ram\n@/short.rm", Finished, "speech.rm short.rm");
        // The test stores each metafile as test.ram, so this one names itself. The circle is
        // skipped and the next line still plays.
        row("itself, then a recording", "@/test.ram\n@/short.rm", Finished, "short.rm");
        row("comment in UTF-16", "# \x2E\x06\x37\x06\n@/short.rm", Finished, "short.rm");
        row("redirect", "@/redirect/to-recording", Finished, "short.rm");
        row("no sizes", "@/nosize/inner.ram\n@/nosize/short.rm", Finished, "speech.rm short.rm");
        row("dropped again and again", "@/drop=9973/tone.rm", Finished, "tone.rm");
        row("dropped inside the header", "@/drop=3/inner.ram\n@/drop=101/short.rm", Finished,
            "speech.rm short.rm");
        // A host that ignores ranges begins again at the first byte, so the part already received
        // must not be heard twice.
        row("dropped, ranges ignored", "@/drop=997,noranges/tone.rm", Finished, "tone.rm");
        row("other rates without end", "@/endless/rates-in-turn.rm", Finished, "rates-in-turn.rm");

        // Sound has already been heard, so this is a lost connection. The same trouble before the
        // first sample is Unreachable in the rows below.
        row("host gone before the last part", "@/short.rm\n@/gone/speech.rm", ConnectionLost,
            "short.rm");
        row("refused", "http://127.0.0.1:1/a.rm", Unreachable);
        row("never answers", "@/mute/short.rm", Unreachable);
        row("host in trouble", "@/status=503/short.rm", Unreachable);
        row("redirects for ever", "@/redirect/to-itself", Unreachable);
        // The missing file decides the ending, not the unsupported address before it.
        row("missing", "pnm://h/a\n@/missing.rm", NotFound);
        row("empty metafile", "", NotPlayable);
        row("empty recording", "@/empty", NotPlayable);
        row("web page", "@/page", NotPlayable);
        row("random bytes", "@/random", NotPlayable);
        row("half a header", "@/header.rm", NotPlayable);
        row("corrupt stream", "@/corrupt.rm", NotPlayable);
        row("corrupt without end", "@/endless/corrupt.rm", NotPlayable);
        row("endless metafile", "@/endless/comments", NotPlayable);
        row("itself", "@/test.ram", NotPlayable);

        // Three ways to name a file on the listener's own disk: a file address, a bare path and
        // ffmpeg's concat protocol. The file itself is playable, so a sound here would mean that
        // it was opened.
        row("local file", "file://" + local + '\n' + local + "\nconcat:" + local, NotPlayable);
        row("redirect to a local file", "@/redirect/to-file", NotPlayable);
        row("playlists of local files", "@/list.m3u8\n@/list.ffconcat", NotPlayable);
    }

    void metafilesLeadWhereTheyShould()
    {
        QFETCH(QByteArray, metafile);
        QFETCH(QString, recordings);
        const auto [status, sound] = hear(host.put("test.ram", metafile));
        QTEST(status.state, "ending");
        QCOMPARE(sound.size(), joined(recordings).size());
        QVERIFY(sound == joined(recordings));
    }

    void theLengthIsKnownFromTheStart()
    {
        // The recording lasts 4 s and the added 86,000 bytes count as 1000 a second, which makes
        // 90 s.
        host.put("long.ra", contentsOf(host.pathOf("version3.ra")) + QByteArray(86'000, 'U'));
        for (const char* file : {"tone.rm", "long.ra"}) {
            player::SoundQueue queue([] {});
            // Runs beside the test because the length must be known while the recording is still
            // arriving. Declared after the queue, the thread is joined before the queue is
            // destroyed.
            const std::jthread fetcher([&] {
                QVERIFY_THROWS_EXCEPTION(player::Cancelled,
                                         fetch(host.address(file).toStdString(), queue));
            });
            queue.beginRun();
            const player::Status status = queue.status();
            // Must come before the end of the block: it makes the fetcher leave with Cancelled,
            // and the thread's destructor waits for that.
            queue.end(Stopped);
            QCOMPARE(status.length.value_or(0s) / 1s, 90);
        }
    }

    void aMazeOfMetafilesCostsFewRequests()
    {
        QByteArray maze;
        // Each line leads back to the maze under a different address, so remembering the addresses
        // already seen is not enough to end it. The first level alone would cost 500 requests.
        for (int line = 0; line < 500; ++line)
            maze += "@/maze.ram?" + QByteArray::number(line) + '\n';
        // Reading the requests also clears them, so the count below starts from zero.
        host.requests();
        QCOMPARE(hear(host.put("maze.ram", maze)).status.state, NotPlayable);
        QCOMPARE_LE(host.requests().size(), 32);
    }

    void aRecordingThatBreaksOffIsNotFinished()
    {
        // Losing the rest of a recording must show in the ending, even when a whole recording
        // follows it. Without a size from the host, the end of the data alone does not tell that
        // something is lacking.
        for (const char* metafile :
             {"@/half.rm", "@/nosize,drop=2000/version3.ra", "@/half.rm\n@/short.rm",
              "@/nosize,drop=2500/speech.rm", "@/nosize,drop=9000/tagged.mp3"}) {
            const auto [status, sound] = hear(host.put("test.ram", metafile));
            QCOMPARE(status.state, CutShort);
            QVERIFY(!sound.empty());
        }
    }

    void aDamagedStretchIsPassedOver()
    {
        QByteArray damaged = contentsOf(host.pathOf("tone.rm"));
        // Overwrites without changing the length, so what follows the damage stays where the
        // header says it is.
        std::fill_n(damaged.begin() + 200'000, 30'000, '\0');
        const auto [status, sound] = hear(host.put("damaged.rm", damaged));
        QCOMPARE(status.state, Finished);
        // More than 60 of the 90 s shows that decoding went on beyond the damage.
        QCOMPARE_GT(secondsOf(sound), 60); // the damage is at half a minute
    }

    void anUntrustedCertificateIsRefused()
    {
        const QString pem = host.pathOf("self-signed.pem");
        outputOf("openssl",
                 {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=test", "-addext",
                  "subjectAltName=IP:127.0.0.1", "-keyout", pem, "-out", pem});
        Host secure(0, pem);
        const QString address = secure.address("short.rm");
        // Covers the other way in, a plain address that redirects to the secure host.
        host.put("to-https", address.toUtf8());

        QCOMPARE(hear(address).status.state, Unreachable);
        QCOMPARE(hear(host.address("redirect/to-https")).status.state, Unreachable);
        // The handshake has to fail before a request is sent, so the host must have seen none.
        QCOMPARE(secure.requests(), QStringList());
        // The host itself is sound: a client that does not check gets the recording.
        outputOf("ffprobe", {address});
        QVERIFY(secure.requests().contains("/short.rm"));
    }

    void rtspIsPickedUpWhereItDropped()
    {
        RtspHost server;
        QCOMPARE(hear(server.address("missing")).status.state, NotFound);

        bool dropped = false;
        const auto [status, sound] = hear(server.address("tone"), [&](const Sound&) {
            // exchange returns the old value, so the server is restarted after the first piece and
            // left alone from then on.
            if (!std::exchange(dropped, true)) {
                server.stop();
                server.start();
            }
        });
        QCOMPARE(status.state, Finished);
        // Neither a gap nor a repeated stretch may remain where the connection was taken up again.
        QCOMPARE(sound.size(), decodedDirectly("tone.ac3").size());
        QVERIFY(sound == decodedDirectly("tone.ac3"));
    }
};

QTEST_GUILESS_MAIN(FetchTest)
#include "fetch_test.moc"
