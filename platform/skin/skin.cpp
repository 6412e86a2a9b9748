#include "platform/skin/skin.h"

#include "platform/skin/look.h"
#include "platform/skin/skin_style.h"
#include "platform/skin/window_frame.h"

#include <QApplication>
#include <QToolTip>

namespace skin {
namespace {

/// Menus, lists and tooltips are windows of their own, made by Qt when it needs them. Only a style
/// for the whole application reaches those too.
void dressApplication()
{
    if (dynamic_cast<SkinStyle*>(QApplication::style()))
        return;
    auto* style = new SkinStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setFont(plainFont()); // a new style brings back the desktop's fonts for menus
    QToolTip::setPalette(style->standardPalette());
    QToolTip::setFont(plainFont());
}

} // namespace

Skin::Skin(QObject* parent) : QObject(parent)
{
    setObjectName("Skin1");
    // Controls measure their text as they are made: a font set later would be the second to load.
    QApplication::setFont(plainFont());
}

void Skin::SkinWindow(QWidget& window)
{
    dressApplication();
    new WindowFrame(window);
}

void emphasise(QWidget& button)
{
    button.setProperty(SkinStyle::emphasisProperty, true);
}

} // namespace skin
