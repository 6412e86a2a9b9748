/*
 * Replays short scripts of player calls against Transport and compares the actions it returns with
 * an expected list. The test walks a script one character at a time, hands each returned action to
 * a recorder and joins the recorded words at the end. No event loop runs here: the end of a turn
 * is a call made by hand, so a row can put several calls into one turn or spread them over many.
 */
#include "platform/player/transport.h"

#include <QTest>

using player::Transport;

class TransportTest : public QObject {
    Q_OBJECT

private slots:
    void callsBecomeActions_data()
    {
        // a, b: set that source   >: start   |: pause   #: stop   !: it ends by itself
        // A space ends the turn of the event loop.
        QTest::addColumn<QString>("calls");
        QTest::addColumn<QString>("actions");
        const auto row = [](const char* name, QString calls, QString actions) {
            QTest::newRow(name) << calls << actions;
        };
        row("nothing to start or pause", "> | #", "");
        row("play while playing starts over", "a#> #a>", "begin-a end begin-a");
        row("resume, source first", "a#> | a#>", "begin-a pause resume");
        row("resume, stop first", "#a> | #a>", "begin-a pause resume");
        row("pause twice", "#a> | | #a>", "begin-a pause resume");
        row("another title after pause", "#a> | b#>", "begin-a pause begin-b");
        row("pause, stop, play", "#a> | # #a>", "begin-a pause end begin-a");
        // A single # before a> resumes a paused source, as in the next row. The second # counts as
        // a stop of its own, so the source begins anew.
        row("stop and play in one turn", "#a> | ##a>", "begin-a pause end begin-a");
        row("pause and play in one turn", "#a> |#a>", "begin-a pause resume");
        row("play and pause in one turn", "#a> | #a>| #a>", "begin-a pause resume pause resume");
        row("pause after stop", "#a> # | #a>", "begin-a end begin-a");
        row("play after the end", "#a> ! | #a>", "begin-a begin-a");
        row("a failure while paused", "#a> | ! #a>", "begin-a pause begin-a");
    }

    void callsBecomeActions()
    {
        QFETCH(QString, calls);
        Transport transport;
        QStringList actions;
        bool sounding = false;
        // End is written down only while a source is playing or paused, so a stop with nothing
        // begun adds no word. Pause leaves sounding true, which is why "#a> | # #a>" still records
        // "end".
        const auto note = [&](Transport::Action action) {
            using enum Transport::Action;
            if (action == Begin)
                actions << "begin-" + QString::fromStdString(transport.address());
            else if (action == Pause || action == Resume)
                actions << (action == Pause ? "pause" : "resume");
            else if (action == End && sounding)
                actions << "end";
            sounding = action == Begin || (sounding && action != End);
        };

        // The added space closes the last turn, so an action held back until then is recorded too.
        for (const char call : (calls + ' ').toStdString()) {
            // clang-format off
            switch (call) {
            case '>': note(transport.start()); break;
            case '|': note(transport.pause()); break;
            case '#': note(transport.stop()); break;
            case ' ': note(transport.endOfTurn()); break;
            case '!': transport.playbackEnded(); sounding = false; break;
            default:  transport.setSource({call});
            }
            // clang-format on
        }
        QTEST(actions.join(' '), "actions");
    }
};

QTEST_APPLESS_MAIN(TransportTest)
#include "transport_test.moc"
