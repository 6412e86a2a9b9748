/*
 * Pins the catalogue's rows, addresses and call orders to a recorded digest, and checks that
 * look-up accepts an exact title and nothing near it. Rows become short place names through
 * placeOf, so that a failure is readable and the tables do not depend on the host names. The last
 * test plays two made-up entries into a call log and compares the order of the calls.
 */
#include "catalogue/catalogue.h"
#include "player_window/play_entry.h"
#include "publisher.h"

#include <QCryptographicHash>
#include <QTest>

namespace {

/// Rows are counted from 1 here, as a reader of the list counts them.
QString row(int number)
{
    // Needs a number from 1 up to the size of the list, as row(1) reads index 0.
    return QStringView(CatalogueRows()[number - 1]).toString();
}

/// "A/path" or "B/path"; empty for no entry.
QString placeOf(const StreamEntry* entry)
{
    // A null QString equals an empty one, so this matches the "" in the look-up table.
    if (!entry)
        return {};
    QString address =
        QString::fromUtf8(entry->streamAddress.data(), std::ssize(entry->streamAddress));
    // An address on another host, or on the second host outside /Audio, stays whole and so shows
    // up in the digest.
    return address.replace("http://" CONTENT_HOST_B "/Audio", "B/Audio")
        .replace("http://" CONTENT_HOST_A "/", "A/");
}

// Has just the three methods that playEntry calls on a player, and keeps them in the order of the
// calls.
struct CallLog {
    void StreamSource(std::string_view address)
    {
        // Copies the characters, so the log does not depend on how long the address lives.
        calls << QByteArray(address.data(), std::ssize(address));
    }
    void StopPlayback() { calls << "stop"; }
    void StartPlayback() { calls << "start"; }

    QByteArrayList calls;
};

} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    /// An editor that tidies a space or a mark changes a key unseen. This sees it.
    void everyRowIsUnchangedAndHasItsOwnRecording()
    {
        QString listing;
        QSet<QString> recordings;
        for (int number = 1; number <= std::ssize(CatalogueRows()); ++number) {
            listing += row(number);
            // Null for a heading, which then adds its bare text to the listing. Another row adds
            // text, place and call order, parted by bars.
            if (const StreamEntry* entry = RecordingOfRow(number - 1)) {
                recordings << placeOf(entry);
                listing += '|' + placeOf(entry)
                           + (entry->callOrder == CallOrder::SourceFirst ? "|source" : "|stop");
            }
            listing += '\n';
        }
        // The counts come before the digest because their failure says what is wrong.
        QCOMPARE(CatalogueRows().size(), 89);
        QCOMPARE(recordings.size(), 83);
        // A deliberate change to a row, an address or a call order needs a new digest here.
        QCOMPARE(QCryptographicHash::hash(listing.toUtf8(), QCryptographicHash::Sha256).toHex(),
                 "1f5351cb723a57838d212fa8671ac0770ad602c844e78426908789486e3df0a9");
        // The last valid index is 88, so 89 is the first one past the end.
        QVERIFY(!RecordingOfRow(89));
    }

    void lookUpIsExact_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("place");
        QTest::newRow("a title") << row(2) << "A/Dudivadu22/8.ram";
        QTest::newRow("on the second host") << row(83) << "B/Audio/resala/09.ram";
        // The same text stands in more than one row, and look-up by text can lead to just one of
        // them.
        QTest::newRow("a repeated title") << row(13) << "A/Dudivadu10/1/6.ram";
        QTest::newRow("with its double space") << row(49) << "A/Dudivadu10/2/12.ram";
        QTest::newRow("without its double space") << row(49).simplified() << "";
        QTest::newRow("without its shadda") << row(31).remove(QChar(0x0651)) << "";
        // Proves something only while the text of row 2 contains a capital letter.
        QTest::newRow("in small letters") << row(2).toLower() << "";
        QTest::newRow("with a space after it") << row(2) + ' ' << "";
        QTest::newRow("only its beginning") << row(2).chopped(1) << "";
        QTest::newRow("a heading") << row(1) << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void lookUpIsExact()
    {
        QFETCH(QString, text);
        QTEST(placeOf(FindStreamEntry(text.toStdU16String())), "place");
    }

    void playFollowsTheEntrysCallOrder()
    {
        CallLog player;
        playEntry(player, {CallOrder::SourceFirst, "first", {}});
        playEntry(player, {CallOrder::StopFirst, "second", {}});
        // Both orders stop the old sound before starting; they differ in whether the new address
        // is handed over before or after the stop.
        QCOMPARE(player.calls.join(' '), "first stop start stop second start");
    }
};

QTEST_APPLESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
