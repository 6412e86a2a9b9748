/*
 * Declares the application-wide style as a set of QCommonStyle overrides without fields of its
 * own, so one instance can serve any number of widgets.
 */
#pragma once

#include <QCommonStyle>

namespace skin {

/// How each kind of control is drawn. It takes nothing from the desktop's theme.
class SkinStyle : public QCommonStyle {
public:
    // Names a dynamic property that emphasise() sets on a button and the button's painting reads
    // back. Both sides must use this constant, since a misspelt property name fails silently.
    static constexpr char emphasisProperty[] = "skinEmphasis";

    QPalette standardPalette() const override;
    // On its own this override would hide the overloads of polish that take a palette or an
    // application. The using-declaration after it brings them back.
    void polish(QWidget* widget) override;
    using QCommonStyle::polish;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawItemText(QPainter* painter, const QRect& box, int flags, const QPalette& palette,
                      bool enabled, const QString& text, QPalette::ColorRole role) const override;
};

} // namespace skin
