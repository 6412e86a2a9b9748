#include "platform/player/engine/metafile.h"

#include <QByteArrayList>
#include <QStringDecoder>

#include <algorithm>

namespace player {
namespace {

/// Without a byte-order mark the encoding is anyone's guess, and the bytes are left alone.
QByteArray withoutByteOrderMark(const QByteArray& bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (!encoding)
        return bytes;
    if (encoding == QStringConverter::Utf8)
        return bytes.mid(3);
    return QString(QStringDecoder(*encoding).decode(bytes)).toUtf8();
}

bool isControl(unsigned char byte)
{
    return byte < ' ' || byte == 0x7F;
}

/// The line as an address, or nothing.
std::string addressIn(const QByteArray& line)
{
    const qsizetype hostStart = line.indexOf("://") + 3;
    const QByteArray scheme = line.left(hostStart).toLower();
    const bool isAllowed = scheme == "http://" || scheme == "https://" || scheme == "rtsp://";
    if (!isAllowed || hostStart == line.size() || std::ranges::any_of(line, isControl))
        return {};
    return (scheme + line.mid(hostStart)).toStdString();
}

} // namespace

Metafile parseMetafile(std::string_view bytes)
{
    QByteArray text = withoutByteOrderMark(QByteArray(bytes.data(), std::ssize(bytes)));
    if (text.trimmed().startsWith('<')) // a web page, whatever addresses it shows
        return {};
    for (const char lineEnd : {'\r', '\0', '\x1A'}) // old editors end a file with the last two
        text.replace(lineEnd, '\n');

    Metafile metafile;
    auto* list = &metafile.addresses;
    for (const QByteArray& untrimmed : text.split('\n')) {
        const QByteArray line = untrimmed.trimmed();
        if (line.toLower() == "--stop--")
            list = &metafile.fallbacks;
        else if (std::string address = addressIn(line); !address.empty())
            list->push_back(std::move(address));
    }
    return metafile;
}

} // namespace player
