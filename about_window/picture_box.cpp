#include "about_window/picture_box.h"

#include "platform/skin/drawing.h"
#include "platform/skin/look.h"

PictureBox::PictureBox(QPixmap picture) : picture_(std::move(picture)) {}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The box is a little larger than the picture: what is left over becomes its shadow.
    skin::drawPanel(painter, picture_.rect().translated(3, 3), 2,
                    underMouse() ? skin::colours().edge : skin::colours().rule);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, picture_);
}
