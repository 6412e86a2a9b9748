/*
 * Runs the metafile parser over a table of odd files. A row holds the raw bytes and the expected
 * outcome as one line: the addresses in order, then the fallbacks with their mark, joined by
 * spaces.
 */
#include "platform/player/engine/metafile.h"

#include <QTest>

using namespace std::string_literals;

class MetafileTest : public QObject {
    Q_OBJECT

private slots:
    void oddFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("addresses"); // fallbacks are marked "or:"
        const auto row = [](const char* oddity, const std::string& file, QByteArray addresses) {
            QTest::newRow(oddity) << QByteArray::fromStdString(file) << addresses;
        };
        row("no line end", "http://h/a.rm", "http://h/a.rm");
        row("every line end", "http://a\rhttps://b\nrtsp://c\r\n", "http://a https://b rtsp://c");
        row("blank lines and spaces", "\n\n \thttp://a \t\n\n", "http://a");
        row("UTF-8 mark", "\xEF\xBB\xBFhttp://a", "http://a");
        // The s suffix keeps the zero bytes. As a plain literal, the text would end at the first
        // of them when it becomes a std::string.
        row("UTF-16", "\xFF\xFEh\0t\0t\0p\0:\0/\0/\0a\0\r\0\n\0"s, "http://a");
        row("comment in code page 1256", "# \xCE\xD8\xC8\xC9 http://no\nhttp://a", "http://a");
        // Bytes that are not valid UTF-8 must come out as they went in.
        row("path in code page 1256", "http://h/\xCE\xD8.rm", "http://h/\xCE\xD8.rm");
        row("capitals", "HTTP://H/A.RM", "http://H/A.RM");
        row("parameters", "rtsp://h/a?title=\"x y\"#1", "rtsp://h/a?title=\"x y\"#1");
        row("end-of-file marks", "http://a\x1A\nhttp://b\0\0"s, "http://a http://b");
        row("fallback", "rtsp://a\n --stop-- \npnm://b\nhttp://c", "rtsp://a or:http://c");
        row("other schemes", "pnm://a\nftp://b\ntcp://c\nhttpproxy://d\nhttp://", "");
        row("this machine", "file:///a\n/a\na.rm\nC:\\a\nconcat:http://a|/b\npipe:0", "");
        row("control characters", "http://a/\x01\x02", "");
        // The address has a line of its own, so the empty result shows that markup rules out the
        // whole file.
        row("web page", "\n<html>\nhttp://advert\n</html>", "");
        row("empty", "", "");
    }

    void oddFiles()
    {
        QFETCH(QByteArray, file);
        const player::Metafile metafile = player::parseMetafile(file.toStdString());
        QByteArrayList found;
        for (const std::string& address : metafile.addresses)
            found << address.c_str();
        for (const std::string& address : metafile.fallbacks)
            found << "or:" + QByteArray::fromStdString(address);
        QTEST(found.join(' '), "addresses");
    }
};

QTEST_APPLESS_MAIN(MetafileTest)
#include "metafile_test.moc"
