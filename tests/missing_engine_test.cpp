/*
 * Checks that a player without its engine comes to report NoEngine, and that stop, play and pause
 * then leave that state as it is.
 */
#include "tests/support/listener.h"

#include <QTest>

class MissingEngineTest : public QObject {
    Q_OBJECT

private slots:
    void theAreaSaysSoAtStartAndAtEveryPlay()
    {
        Listener listener;
        QVERIFY(listener.sees(player::State::NoEngine));
        listener.StopPlayback();
        listener.play("http://127.0.0.1:1/a.ram");
        listener.PausePlayback();
        QCOMPARE(listener.status().state, player::State::NoEngine);
    }
};

QTEST_MAIN(MissingEngineTest)
#include "missing_engine_test.moc"
