// The built program, used from outside as a listener uses it.

#include "publisher.h"
#include "resources/texts.h"
#include "tests/support/rig.h"
#include "tests/support/xdo.h"

#include <QDirIterator>
#include <QTest>
#include <QUrl>

// Launches the real program afresh in each test and works it with simulated keys and clicks. What
// it did is read from outside: the sound that reached the sound server, the window titles, the
// addresses handed to the browser and the exit code. The hosts, the browser and the tray are set
// up once and shared by the tests.
class EndToEndTest : public QObject {
    Q_OBJECT

    SoundServer speaker;
    Child tray, hostA, hostB, program;
    QTemporaryDir home; // the program's own: home, working and temporary folder
    // Lies in the test's own home and not in the program's, so cleanup does not take it for a file
    // that the program left behind.
    const QString visits = QDir::home().filePath("visits");
    // The main window of the latest launch, to which the clicks are sent.
    QString window;

    void serveStandInLibrary(Child& server, const char* host)
    {
        // With -f the server stays in the foreground, so the child process is the server itself
        // and ends with it. Both hosts serve the same folder.
        server.launch("busybox", {"httpd", "-f", "-p", host, "-h", BUILD_FOLDER "/stand-in"});
        const QStringList probe{"wget", "-qO-", QString("http://%1/Dudivadu22/8.ram").arg(host)};
        // Asks until the file arrives, since a started process is not yet a listening one.
        QVERIFY(eventually([&] { return !outputOf("busybox", probe).isEmpty(); }));
    }

    /// The desktop's browser is a script that notes the addresses it is given.
    void registerBrowser()
    {
        const QString browser = QDir::home().filePath("browser");
        // Appends, so that the file keeps each visit in order and a site opened twice leaves two
        // lines.
        writeFile(browser, "#!/bin/sh\necho \"$1\" >>" + visits.toUtf8() + '\n');
        // Comes after the writing, because these permissions no longer allow it.
        QFile::setPermissions(browser, QFile::ReadOwner | QFile::ExeOwner);
        writeFile(QDir::home().filePath("applications/browser.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + browser.toUtf8()
                      + " %u\n");
        writeFile(QDir::home().filePath("mimeapps.list"),
                  "[Default Applications]\nx-scheme-handler/http=browser.desktop\n");
    }

    // Starts the program in an empty home and says whether its main window became active in time.
    [[nodiscard]] bool launch(const QString& executable = BUILD_FOLDER "/sermon-player")
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        // The desktop looks for mimeapps.list in the configuration folders and for
        // applications/browser.desktop in the data folders. Both therefore point to where
        // registerBrowser wrote them, with /usr/share kept for the system's own data.
        environment.insert("XDG_CONFIG_DIRS", QDir::homePath());
        environment.insert("XDG_DATA_DIRS", QDir::homePath() + ":/usr/share");
        // The program gets another HOME below, where the sound server's cookie would not be found.
        environment.insert("PULSE_COOKIE", QDir::home().filePath(".config/pulse/cookie"));
        environment.insert("HOME", home.path());
        environment.insert("TMPDIR", home.path());
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.launch(executable);
        window = xdo::awaitActive(texts::mainCaption);
        return !window.isEmpty();
    }

    // Counts from a list with nothing chosen, so call it once, right after launch. The first Down
    // takes row 1, and playsRow(2) ends on the second row.
    [[nodiscard]] bool playsRow(int number)
    {
        // Drops what was heard before, so that the 800 ms can come only from this row.
        speaker.clear();
        xdo::press("--delay 1 --repeat " + QString::number(number) + " Down");
        xdo::click(window, xdo::play);
        return speaker.hears(800ms);
    }

    static bool trayHoldsTheIcon()
    {
        // A docked icon is a window inside the tray's panel. So the panel is found first, and then
        // the program's name is looked for in the tree below it.
        const QString panel = outputOf("xdotool", {"search", "--onlyvisible", "--class", "trayer"});
        return outputOf("xwininfo", {"-tree", "-id", panel.section('\n', 0, 0)})
            .contains("sermon-player");
    }

private slots:
    void initTestCase()
    {
        serveStandInLibrary(hostA, CONTENT_HOST_A);
        serveStandInLibrary(hostB, CONTENT_HOST_B);
        registerBrowser();
        tray.launch("trayer", {"--edge", "bottom"});
        // The panel must be up before a program is launched that wants to dock in it.
        QVERIFY(eventually([] { return !xdo::windowsTitled("panel").isEmpty(); }));
    }

    // Runs after each test, also after one that failed, and leaves the next an ended program, the
    // usual keyboard and an empty home.
    void cleanup()
    {
        program.end();
        // The layout belongs to the whole display and would otherwise carry over into the next
        // test.
        outputOf("setxkbmap", {"us"});
        // A window that lingers could be mistaken for that of the next launch.
        QVERIFY(eventually([] { return xdo::windowsTitled(texts::mainCaption).isEmpty(); }));
        // The program may not leave a single file in its home or temporary folder, hidden ones
        // included.
        QDirIterator written(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QVERIFY2(!written.hasNext(), qPrintable(written.next()));
    }

    void chooseHearPauseResumeStop()
    {
        QVERIFY(launch());
        QVERIFY(playsRow(89));
        QVERIFY(speaker.hearsSilence(1s));
        // The full length of this title, against which the pause and the stop are measured.
        const double whole = secondsOf(speaker.sound());

        speaker.clear();
        xdo::click(window, xdo::play);
        QVERIFY(speaker.hears(1s));
        xdo::click(window, xdo::pause);
        QVERIFY(speaker.hearsSilence(1s));
        const double before = secondsOf(speaker.sound());
        // Half a second short of the whole shows that the pause cut the title and did not just
        // meet its end.
        QCOMPARE_LT(before, whole - 0.5);

        speaker.clear();
        xdo::click(window, xdo::play);
        QVERIFY(speaker.hears(200ms) && speaker.hearsSilence(1s));
        // The two parts must add up to the whole. With 3 s in all and 1.2 s before the pause, the
        // rest must last between 1.3 s and 2.3 s; starting again from the beginning would give 4.2
        // s.
        QCOMPARE_LT(std::abs(before + secondsOf(speaker.sound()) - whole), 0.5);

        speaker.clear();
        xdo::click(window, xdo::play);
        QVERIFY(speaker.hears(200ms));
        xdo::click(window, xdo::stop);
        QVERIFY(speaker.hearsSilence(1s));
        QCOMPARE_LT(secondsOf(speaker.sound()), whole - 0.5);
    }

    void eachClickOpensItsSiteOnce()
    {
        QVERIFY(launch());
        // Starts empty, so no earlier test may have opened a site.
        QByteArray expected;
        const auto opens = [&](const QString& in, QPoint button, const char* site) {
            xdo::click(in, button);
            expected += site + QByteArray("\n");
            // Compares the whole file, so a second opening of an earlier site also fails here.
            return eventually([&] { return contentsOf(visits) == expected; });
        };
        QVERIFY(opens(window, xdo::officialSite, "http://official.example/"));
        QVERIFY(opens(window, xdo::librarySite, "http://library.example/"));
        QVERIFY(opens(window, xdo::seminarySite, "http://seminary.example/"));
        xdo::click(window, xdo::about);
        QVERIFY(
            opens(xdo::awaitActive(texts::aboutProgram), xdo::picture, "http://official.example/"));
    }

    void theAboutWindowOutlivesTheMainWindow()
    {
        QVERIFY(launch());
        QVERIFY(eventually(trayHoldsTheIcon));
        QVERIFY(playsRow(66));
        xdo::press("ctrl+h");
        const QString about = xdo::awaitActive(texts::aboutProgram);
        xdo::click(window, xdo::closeMain);
        // Closing the main window must end the sound although the program lives on.
        QVERIFY(speaker.hearsSilence(1s));
        QCOMPARE_LT(secondsOf(speaker.sound()), 4); // of a title that takes six
        QCOMPARE(xdo::windowsTitled(texts::mainCaption), QStringList());
        QVERIFY(trayHoldsTheIcon());

        // With the last window gone the program ends by itself, without a farewell.
        xdo::click(about, xdo::closeAbout);
        QCOMPARE(program.awaitExit(), 0);
    }

    // Each row pairs a way to ask for the exit with a way to dismiss the farewell, so the
    // dismissals are covered without a test of their own.
    void theFarewellEndsTheProgram_data()
    {
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dismissal");
        // Key 26 is E, whatever the layout makes of it.
        QTest::newRow("button") << "us"
                                << "--repeat 6 Tab key space"
                                << "Return";
        QTest::newRow("shortcut") << "us"
                                  << "ctrl+26"
                                  << "Escape";
        // F4 drops the list open, and the open list then receives the keys. The shortcut has to
        // work from there as well.
        QTest::newRow("shortcut in the open list") << "us"
                                                   << "F4 ctrl+26"
                                                   << "alt+F4";
        QTest::newRow("Arabic keyboard") << "ara"
                                         << "ctrl+26"
                                         << "space";
        QTest::newRow("Arabic and Latin keyboard") << "ara,us"
                                                   << "ctrl+26"
                                                   << "Return";
    }

    void theFarewellEndsTheProgram()
    {
        QFETCH(QString, keyboard);
        QFETCH(QString, command);
        QFETCH(QString, dismissal);
        // Set before the launch, so the program starts under the layout being tested.
        outputOf("setxkbmap", {keyboard});
        QVERIFY(launch());

        xdo::press("ctrl+43"); // H
        QVERIFY(!xdo::awaitActive(texts::aboutProgram).isEmpty());
        // The About window has the focus now, and the command is meant for the main one. With
        // --sync the call returns once the change has happened.
        outputOf("xdotool", {"windowactivate", "--sync", window});
        xdo::press(command);
        QVERIFY(!xdo::awaitActive(texts::farewellTitle).isEmpty());
        xdo::press(dismissal);
        QCOMPARE(program.awaitExit(), 0);
    }

    void theWindowManagerMovesAndResizesByTheSkin()
    {
        QVERIFY(launch());
        const QRect start = xdo::geometryOf(window);
        // Takes hold of the skin near the top and pulls up and left: the place must change and the
        // size must not.
        xdo::drag(window, {160, 16}, {-100, -100});
        const QRect moved = xdo::geometryOf(window);
        QVERIFY(moved.size() == start.size() && moved.topLeft() != start.topLeft());
        // Two pixels inside the bottom right corner. The size measured at the start still serves,
        // as the check above found it unchanged.
        xdo::drag(window, {start.width() - 2, start.height() - 2}, {100, 100});
        const QRect grown = xdo::geometryOf(window);
        QVERIFY(grown.topLeft() == moved.topLeft() && grown.size() != moved.size());
    }

    void theInstalledProgramFindsItsEngine()
    {
        const QTemporaryDir prefix;
        // Installs into a temporary folder and plays from there, so an engine that is found only
        // in the build folder fails the test.
        outputOf("cmake", {"--install", BUILD_FOLDER, "--prefix", prefix.path()});
        QVERIFY(launch(prefix.filePath("bin/sermon-player")));
        QVERIFY(playsRow(2));
    }

    void anUntrappedErrorIsReportedOnce()
    {
        QVERIFY(launch(BUILD_FOLDER "/failing_program"));
        // Two timers throw without pause in this program, yet one window with this caption may
        // appear. It is the error message, whose dismissal ends the program with code 1.
        QCOMPARE(xdo::windowsTitled(texts::mainCaption).size(), 1);
        xdo::press("Return");
        QCOMPARE(program.awaitExit(), 1);
    }

    // Has to remain the last test: it ends hostA and does not start it again, and others play from
    // that host.
    void aStalledHostDoesNotDelayTheEnd()
    {
        hostA.end();
        // Takes over the port that hostA has just given up, so the program's built-in address now
        // leads here.
        Host stalled(QUrl("http://" CONTENT_HOST_A).port());
        stalled.put("Dudivadu22/8.ram", "@/mute/tone.rm");
        QVERIFY(launch());
        xdo::press("Down Down");
        xdo::click(window, xdo::play);
        // Waits for the request to arrive, so that the fetch is truly stuck when the exit is
        // pressed.
        QVERIFY(eventually([&] { return stalled.requests().contains("/mute/tone.rm"); }));
        xdo::click(window, xdo::exit);
        QVERIFY(!xdo::awaitActive(texts::farewellTitle).isEmpty());
        xdo::press("Return");
        QCOMPARE(program.awaitExit(), 0);
    }
};

QTEST_GUILESS_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
