/*
 * Draws the skin's shapes and text with the caller's painter. Panels and rules are first fitted to
 * the device's pixels by snapped and hairline, which keeps their edges sharp at fractional scales.
 * Whatever changes the painter's state does so under a Smooth, so callers get their pen, brush and
 * font back.
 */
#include "platform/skin/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skin {
namespace {

/// Smooth drawing for as long as it lives; then the painter is as it was.
class Smooth {
public:
    explicit Smooth(QPainter& painter) : painter_(painter)
    {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
    }
    ~Smooth() { painter_.restore(); }

private:
    QPainter& painter_;
};

/// The width of a hairline: a whole number of the screen's own pixels.
qreal hairline(const QPainter& painter)
{
    // At scale 1.5 this gives 1 / 1.5, one device pixel; at scale 2 it gives 1, two of them. The
    // max keeps a scale below 1 from giving zero.
    const qreal scale = painter.device()->devicePixelRatioF();
    return std::max(1.0, std::floor(scale)) / scale;
}

/// The box with its edges moved inwards onto the screen's own pixels.
QRectF snapped(const QPainter& painter, const QRectF& box)
{
    // Absorbs rounding errors: an edge at 10.0000001 would otherwise be pushed on to 11.
    constexpr qreal slack = 0.01;
    const QTransform toScreen = painter.deviceTransform();
    const QRectF exact = toScreen.mapRect(box).adjusted(-slack, -slack, slack, slack);
    // At scale 1.25 a left edge at 5 lies on 6.25, moves in to 7 and comes back as 5.6.
    return toScreen.inverted().mapRect(
        QRectF(QPointF(std::ceil(exact.left()), std::ceil(exact.top())),
               QPointF(std::floor(exact.right()), std::floor(exact.bottom()))));
}

} // namespace

void drawPanel(QPainter& painter, const QRectF& box, qreal radius, const QColor& fill,
               const QColor& line)
{
    const Smooth smooth(painter);
    const qreal half = hairline(painter) / 2;
    // With no line colour the edge is drawn in the fill, or the panel would end half a hairline
    // short on each side.
    painter.setPen(QPen(line.alpha() > 0 ? line : fill, 2 * half, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.setBrush(fill);
    // A pen straddles its path, so the path is moved in by half the pen's width to keep the line
    // inside the box.
    painter.drawRoundedRect(snapped(painter, box).adjusted(half, half, -half, -half), radius,
                            radius);
}

void drawRule(QPainter& painter, qreal left, qreal right, qreal y, const QColor& colour)
{
    QRectF line = snapped(painter, {left, y, right - left, 1});
    // Only the snapped top is of use, since snapping can flatten the height to nothing: at scale
    // 1.25 a rule at y = 1 spans 1.25 to 2.5, and both edges land on 2.
    line.setHeight(hairline(painter));
    painter.fillRect(line, colour);
}

void drawStroke(QPainter& painter, QPointF origin, const QPolygonF& points, const QColor& colour)
{
    const Smooth smooth(painter);
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.translated(origin));
}

void drawStar(QPainter& painter, QPointF centre, qreal radius, const QColor& fill,
              const QColor& line)
{
    constexpr qreal step = std::numbers::pi / 8;
    // Where the sides of the two squares cross, about 0.765 of the radius: 10.7 for a star of 14.
    // Even corners are the tips, 45 degrees apart, and odd ones these notches.
    const qreal innerRadius = radius * std::cos(2 * step) / std::cos(step);
    QPolygonF star;
    for (int corner = 0; corner < 16; ++corner) {
        const QPointF direction(std::cos(corner * step), std::sin(corner * step));
        star << centre + direction * (corner % 2 == 0 ? radius : innerRadius);
    }

    const Smooth smooth(painter);
    painter.setPen(QPen(line, 1));
    painter.setBrush(fill);
    painter.drawPolygon(star);
}

void drawFittedText(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                    const QString& text, QFont font, const QColor& colour)
{
    QRectF ink; // from the start of the baseline
    // Shrinks by quarter points until the text fits, but stops at 3 points even if it does not.
    for (;; font.setPointSizeF(font.pointSizeF() - 0.25)) {
        const QFontMetricsF metrics(font);
        ink = metrics.tightBoundingRect(text);
        ink.setWidth(metrics.horizontalAdvance(text));
        if ((ink.width() <= box.width() && ink.height() <= box.height()) || font.pointSizeF() <= 3)
            break;
    }

    // Negative if the text is still too wide; right-aligned text then runs out on the left.
    const qreal spare = box.width() - ink.width();
    const qreal indent = alignment & Qt::AlignRight  ? spare
                         : alignment & Qt::AlignLeft ? 0
                                                     : spare / 2;
    const qreal centred = box.center().y() + 0.27 * QFontInfo(font).pixelSize();
    // Moves the baseline only as far as the ink needs to stay in the box. If it cannot fit both
    // ways, the bottom edge wins.
    const qreal baseline =
        std::min(std::max(centred, box.top() - ink.top()), box.bottom() - ink.bottom());

    const Smooth smooth(painter);
    painter.setFont(font);
    painter.setPen(colour);
    painter.setLayoutDirection(readingDirection(text));
    painter.drawText(qRound(box.left() + indent), qRound(baseline), text);
}

Qt::LayoutDirection readingDirection(const QString& text)
{
    // Only letters count, not digits, so a clock such as 12:05 reads from the left.
    const auto isArabic = [](QChar letter) { return letter.direction() == QChar::DirAL; };
    return std::ranges::any_of(text, isArabic) ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace skin
