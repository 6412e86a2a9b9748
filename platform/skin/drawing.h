// The few shapes that the whole skin is made of. They are sharp at every scale factor.
#pragma once

#include <QPainter>

namespace skin {

/// A rounded box with a hairline on its inside. Either colour may be transparent.
void drawPanel(QPainter& painter, const QRectF& box, qreal radius, const QColor& fill,
               const QColor& line = Qt::transparent);

/// A horizontal hairline.
void drawRule(QPainter& painter, qreal left, qreal right, qreal y, const QColor& colour);

/// A line through `points`, which count from `origin`.
void drawStroke(QPainter& painter, QPointF origin, const QPolygonF& points, const QColor& colour);

/// The eight-pointed star of two crossed squares.
void drawStar(QPainter& painter, QPointF centre, qreal radius, const QColor& fill,
              const QColor& line = Qt::transparent);

/// One line of text, made smaller if that is what it takes to fit. It is centred by its letters'
/// bodies, because Arabic fonts differ widely in the room they keep above and below.
void drawFittedText(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                    const QString& text, QFont font, const QColor& colour);

/// Text with any Arabic in it reads from the right, even if it starts with a Latin name.
Qt::LayoutDirection readingDirection(const QString& text);

} // namespace skin
