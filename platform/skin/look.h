// The colours and fonts of the skin "Web-II", read from resources/web-ii.json.
#pragma once

#include <QColor>
#include <QFont>

namespace skin {

struct Colours {
    QColor ground, card, field, hover, pressed; // light surfaces
    QColor ink, faintInk;                       // text on them
    QColor rule, edge;                          // lines: around frames, around controls
    QColor green, lightGreen, deepGreen;        // dark surfaces
    QColor gold, cream, alarm;                  // ornament and text on them
};

/// Throws if the skin is damaged.
const Colours& colours();

/// The named font, backed by the skin's substitutes for machines that lack it.
QFont font(const QString& family, qreal points, QFont::Weight weight = QFont::Normal,
           bool italic = false);

/// The font of everything that names none.
QFont plainFont(qreal points = 9, QFont::Weight weight = QFont::Normal);

} // namespace skin
