/*
 * Paints the label itself instead of leaving it to QLabel, so the caption goes through
 * drawFittedText and a heading gets a rule and a star on both sides.
 */
#include "platform/skin/skin_label.h"

#include "platform/skin/drawing.h"
#include "platform/skin/look.h"

namespace skin {

SkinLabel::SkinLabel(const QString& caption, const QFont& font, Role role)
    : QLabel(caption), role_(role)
{
    setFont(font);
}

void SkinLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFittedText(painter, rect(), Qt::AlignHCenter, text(), font(),
                   role_ == Heading ? colours().green : colours().ink);
    if (role_ != Heading)
        return;

    // A heading is flanked by ornaments where it leaves room for them.
    const qreal room = (width() - fontMetrics().horizontalAdvance(text())) / 2.0 - 10;
    // With 300 pixels of width and a 240-pixel caption, room is 30 - 10 = 20 and the ornaments are
    // drawn. A 260-pixel caption leaves 10, and they are left out.
    if (room < 12)
        return;
    const int y = height() / 2;
    drawRule(painter, 0, room, y, colours().rule);
    drawRule(painter, width() - room, width(), y, colours().rule);
    for (const qreal x : {room, width() - room})
        drawStar(painter, {x, y + 0.5}, 4, colours().gold);
}

} // namespace skin
