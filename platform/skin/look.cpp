/*
 * Supplies colours and fonts from a JSON resource that is parsed once, on first use. Colours are
 * strict, and a missing one throws, while a font without substitutes is simply used alone.
 */
#include "platform/skin/look.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>
#include <QVariant>

#include <stdexcept>

namespace skin {
namespace {

const QJsonDocument& skinFile()
{
    static const QJsonDocument document = [] {
        QFile file(":/web-ii.json");
        // A file that does not open or parse gives an empty document, which first shows when
        // colour finds nothing in it.
        return QJsonDocument::fromJson(file.open(QFile::ReadOnly) ? file.readAll() : QByteArray());
    }();
    return document;
}

QColor colour(const char* name)
{
    // A missing name reads as an empty string, which is no valid colour.
    const QColor value = QColor::fromString(skinFile()["colours"][name].toString());
    if (!value.isValid())
        throw std::runtime_error(std::string("The skin has no colour named ") + name);
    return value;
}

} // namespace

const Colours& colours()
{
    // If a colour throws, the static stays unset and the next call tries again.
    static const Colours all{
        .ground = colour("ground"),
        .card = colour("card"),
        .field = colour("field"),
        .hover = colour("hover"),
        .pressed = colour("pressed"),
        .ink = colour("ink"),
        .faintInk = colour("faintInk"),
        .rule = colour("rule"),
        .edge = colour("edge"),
        .green = colour("green"),
        .lightGreen = colour("lightGreen"),
        .deepGreen = colour("deepGreen"),
        .gold = colour("gold"),
        .cream = colour("cream"),
        .alarm = colour("alarm"),
    };
    return all;
}

QFont font(const QString& family, qreal points, QFont::Weight weight, bool italic)
{
    const QStringList substitutes =
        skinFile()["fontSubstitutes"][family].toVariant().toStringList();
    // This constructor takes whole points only, so sizes such as 8.25 are set afterwards.
    QFont result(QStringList(family) + substitutes, -1, weight, italic);
    result.setPointSizeF(points);
    return result;
}

QFont plainFont(qreal points, QFont::Weight weight)
{
    return font("MS Sans Serif", points, weight);
}

} // namespace skin
