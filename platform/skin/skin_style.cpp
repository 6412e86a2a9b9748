/*
 * Turns Qt's requests for sizes, hints and painting into the skin's look. Qt asks for metrics and
 * sizes while it lays controls out, then calls drawPrimitive, drawControl or drawComplexControl,
 * which pick a helper by the element asked for. Elements without a case go on to QCommonStyle,
 * which may call back into these overrides for the parts of a control. No state is kept between
 * calls: a face follows from the option's flags, the widget's emphasis property and the shared
 * colours, so a repaint is enough to show a change.
 */
#include "platform/skin/skin_style.h"

#include "platform/skin/drawing.h"
#include "platform/skin/look.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScrollBar>
#include <QStyleOption>

namespace skin {
namespace {

constexpr qreal radius = 4;
constexpr int rowHeight = 22;
constexpr int menuPadding = 12;

// True when at least one of the given flags is set, so a caller can pass two states joined by | to
// mean "either".
bool has(const QStyleOption& option, QStyle::State state)
{
    return option.state.testAnyFlags(state);
}

/// A control's colour at rest, under the pointer, or pressed.
QColor byState(const QStyleOption& option, QColor rest, QColor hover, QColor pressed)
{
    // Tested before the pointer, because a pressed control is usually under the pointer too and
    // would otherwise show its hover colour. State_On keeps a checked button looking pressed.
    if (has(option, QStyle::State_Sunken | QStyle::State_On))
        return pressed;
    return has(option, QStyle::State_MouseOver) ? hover : rest;
}

// The sign of `down` turns the arrow over. With 1 the tip lies at y = 2, below its ends at -2,
// since y grows downwards; with -1 the tip points up.
void drawChevron(QPainter& painter, const QRectF& box, qreal down)
{
    drawStroke(painter, box.center(),
               QPolygonF({{-3.5, -2 * down}, {0, 2 * down}, {3.5, -2 * down}}), colours().green);
}

void drawButton(QPainter& painter, const QStyleOptionButton& button, const QWidget* widget)
{
    const Colours& c = colours();
    // Emphasis is not part of the style option, so it is read from the widget. A button painted
    // without a widget comes out plain.
    const bool emphasised = widget && widget->property(SkinStyle::emphasisProperty).toBool();
    const bool focused = has(button, QStyle::State_HasFocus);
    const QRectF box = button.rect;

    if (emphasised)
        drawPanel(painter, box, radius, byState(button, c.green, c.lightGreen, c.deepGreen),
                  c.deepGreen);
    else
        drawPanel(painter, box, radius, byState(button, c.field, c.hover, c.pressed),
                  focused ? c.green : c.edge);
    // The focus ring is a second panel, 2 pixels further in and with its radius cut from 4 to 2 to
    // follow the outer corner. Its fill is transparent so that the face below stays visible.
    if (focused)
        drawPanel(painter, box - QMarginsF(2, 2, 2, 2), radius - 2, Qt::transparent,
                  emphasised ? c.gold : c.green);

    drawFittedText(painter, box - QMarginsF(4, 0, 4, 0), Qt::AlignHCenter, button.text,
                   painter.font(), emphasised ? c.cream : c.deepGreen);
}

void drawComboBox(QPainter& painter, const QStyleOptionComplex& combo, const QRect& arrow)
{
    const Colours& c = colours();
    const bool lively = has(combo, QStyle::State_HasFocus | QStyle::State_MouseOver);
    // The fill comes from the option's palette and not from colours(), so a box with a palette of
    // its own keeps its colour. standardPalette() sets Midlight for this use.
    drawPanel(painter, combo.rect, radius, combo.palette.color(QPalette::Midlight),
              lively ? c.green : c.edge);
    drawPanel(painter, arrow, radius - 2, byState(combo, c.ground, c.hover, c.pressed));
    drawChevron(painter, arrow, 1);
}

/// Frames keep their top edge free for a caption, whether they have one or not.
void drawFrame(QPainter& painter, const QRect& frame)
{
    const QRectF card = frame.adjusted(0, 7, 0, 0);
    drawPanel(painter, card, radius + 2, colours().card, colours().rule);
}

void drawMenuItem(QPainter& painter, const QStyleOptionMenuItem& item)
{
    const Colours& c = colours();
    // Only the text and the separator are inset by the padding. The highlight of a chosen item
    // fills the whole item.rect.
    const QRectF box = item.rect.adjusted(menuPadding, 0, -menuPadding, 0);
    if (item.menuItemType == QStyleOptionMenuItem::Separator)
        return drawRule(painter, box.left(), box.right(), item.rect.center().y(), c.rule);

    const bool enabled = has(item, QStyle::State_Enabled);
    const bool chosen = enabled && has(item, QStyle::State_Selected);
    if (chosen)
        drawPanel(painter, item.rect, radius, c.green);

    // Qt hands over caption and shortcut in one string, parted by a tab: "&Exit\tCtrl+E" gives
    // "Exit" and "Ctrl+E". Without a tab the shortcut is empty.
    const QString caption = item.text.section('\t', 0, 0).remove('&');
    const QString shortcut = item.text.section('\t', 1);
    // visualAlignment swaps the sides in a right-to-left menu: the caption then stands on the
    // right and the shortcut on the left.
    drawFittedText(painter, box, QStyle::visualAlignment(item.direction, Qt::AlignLeft), caption,
                   item.font,
                   chosen    ? c.cream
                   : enabled ? c.ink
                             : c.faintInk);
    drawFittedText(painter, box, QStyle::visualAlignment(item.direction, Qt::AlignRight), shortcut,
                   item.font, chosen ? c.cream : c.faintInk);
}

void drawMenuBarItem(QPainter& painter, const QStyleOptionMenuItem& item)
{
    const Colours& c = colours();
    const bool open = has(item, QStyle::State_Sunken);
    // An item under the pointer is Selected and gets the pale panel. Once its menu is open it is
    // Sunken as well, which turns the panel green and the text cream.
    if (has(item, QStyle::State_Selected))
        drawPanel(painter, item.rect, radius, open ? c.green : c.pressed);
    drawFittedText(painter, item.rect, Qt::AlignHCenter, item.text, painter.font(),
                   open ? c.cream : c.ink);
}

/// A check box or a radio button, as `rounding` has it.
void drawIndicator(QPainter& painter, const QStyleOption& indicator, qreal rounding)
{
    const QRectF box = indicator.rect;
    drawPanel(painter, box, rounding, colours().field, colours().edge);
    if (has(indicator, QStyle::State_On))
        drawStar(painter, box.center(), box.height() / 3, colours().green);
}

} // namespace

QPalette SkinStyle::standardPalette() const
{
    const Colours& c = colours();
    // The order of these arguments is fixed by QPalette: WindowText, Button, Light, Dark, Mid,
    // Text, BrightText, Base, Window. Midlight is not among them and would be worked out by Qt, so
    // it is set separately.
    QPalette palette(c.ink, c.card, c.field, c.edge, c.rule, c.ink, c.cream, c.field, c.ground);
    palette.setColor(QPalette::Midlight, c.field);
    palette.setColor(QPalette::Highlight, c.hover);
    palette.setColor(QPalette::HighlightedText, c.deepGreen);
    palette.setColor(QPalette::ToolTipBase, c.deepGreen);
    palette.setColor(QPalette::ToolTipText, c.cream);
    return palette;
}

void SkinStyle::polish(QWidget* widget)
{
    // Without WA_Hover Qt does not repaint these widgets when the pointer enters or leaves, and
    // the hover colours of byState would appear late or stay behind.
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)
        || qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

int SkinStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* result) const
{
    switch (hint) {
    case SH_ComboBox_ListMouseTracking:
    case SH_ItemView_ShowDecorationSelected:
    case SH_MenuBar_AltKeyNavigation:
    case SH_MenuBar_MouseTracking:
    case SH_Menu_MouseTracking:
        return true;
    case SH_BlinkCursorWhenTextSelected:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_ScrollBar_ContextMenu:
        return false;
    default:
        return QCommonStyle::styleHint(hint, option, widget, result);
    }
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuBarPanelWidth:
    case PM_MenuBarItemSpacing:
        return 0;
    case PM_DefaultFrameWidth:
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuBarVMargin:
        return 2;
    case PM_ToolTipLabelFrameWidth:
        return 4;
    case PM_FocusFrameHMargin: // also the padding of a list's rows
    case PM_MenuBarHMargin:
        return 8;
    // A vertical bar's slider is drawn 4 pixels in from both sides, so these 15 pixels leave it 15
    // - 8 = 7 wide. Change the two together.
    case PM_ScrollBarExtent:
        return 15;
    case PM_ScrollBarSliderMin:
        return 28;
    default:
        return QCommonStyle::pixelMetric(metric, option, widget);
    }
}

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                  const QSize& contents, const QWidget* widget) const
{
    const QSize usual = QCommonStyle::sizeFromContents(type, option, contents, widget);
    switch (type) {
    case CT_PushButton:
        // The larger value wins in each direction: a usual size of 60 by 28 becomes 72 by 28.
        return usual.expandedTo({72, 25});
    case CT_ItemViewItem:
        // Rows have one height whatever their font or contents, so a larger list font needs a
        // larger rowHeight.
        return {usual.width(), rowHeight};
    case CT_MenuBarItem:
        return {contents.width() + 16, rowHeight - 2};
    case CT_MenuItem:
        // A separator reaches this case with a contents height of a few pixels at most, which is
        // how it is told from an item with text. Contents of 80 by 17 give 80 + 48 = 128 by 24. Of
        // the 48, drawMenuItem uses 24 as side padding, and the rest keeps caption and shortcut
        // apart.
        return {contents.width() + 4 * menuPadding, contents.height() > 4 ? rowHeight + 2 : 7};
    default:
        return usual;
    }
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const
{
    const Colours& c = colours();
    const QRect& box = option->rect;
    switch (element) {
    case PE_FrameFocusRect: // each control shows its focus itself
    case PE_FrameMenu:
        return;
    case PE_Frame:
    case PE_FrameTabWidget:
        return drawPanel(*painter, box, 0, Qt::transparent, c.edge);
    case PE_PanelMenu:
        return drawPanel(*painter, box, 0, c.field, c.edge);
    case PE_PanelTipLabel:
        return drawPanel(*painter, box, 0, c.deepGreen, c.gold);
    case PE_PanelButtonTool:
        return drawPanel(*painter, box, radius, byState(*option, c.card, c.hover, c.pressed));
    case PE_PanelStatusBar:
        // QRect::right() is the last pixel inside, one less than left plus width. A bar from 0
        // with width 100 has right() 99, and the added 1 takes the rule to its full width.
        return drawRule(*painter, box.left(), box.right() + 1, box.top(), c.rule);
    case PE_IndicatorCheckBox:
        return drawIndicator(*painter, *option, 2);
    case PE_IndicatorRadioButton:
        // A radius of half the height rounds the square into a circle.
        return drawIndicator(*painter, *option, box.height() / 2.0);
    default:
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    }
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    const Colours& c = colours();
    const QRect& box = option->rect;
    switch (element) {
    case CE_PushButton:
        // The casts in this switch are unchecked. They rely on the caller passing the option class
        // that belongs to the element, as Qt's own widgets do.
        return drawButton(*painter, *static_cast<const QStyleOptionButton*>(option), widget);
    case CE_MenuItem:
        return drawMenuItem(*painter, *static_cast<const QStyleOptionMenuItem*>(option));
    case CE_MenuBarItem:
        return drawMenuBarItem(*painter, *static_cast<const QStyleOptionMenuItem*>(option));
    case CE_MenuBarEmptyArea:
        return;
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddLine:
        painter->fillRect(box, byState(*option, c.ground, c.hover, c.pressed));
        return drawChevron(*painter, box, element == CE_ScrollBarAddLine ? 1 : -1);
    case CE_ScrollBarSubPage:
    case CE_ScrollBarAddPage:
        return painter->fillRect(box, c.ground);
    case CE_ScrollBarSlider:
        // The slider's panel is smaller than its box, so the track colour has to be laid down
        // first around it.
        painter->fillRect(box, c.ground);
        return drawPanel(*painter, box.adjusted(4, 1, -4, -1), 3,
                         byState(*option, c.edge, c.lightGreen, c.green));
    case CE_TabBarTabShape:
        return drawPanel(*painter, box, radius, has(*option, State_Selected) ? c.card : c.ground,
                         c.rule);
    case CE_ToolBar:
        return drawPanel(*painter, box, 0, c.card, c.rule);
    default:
        QCommonStyle::drawControl(element, option, painter, widget);
    }
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const
{
    switch (control) {
    case CC_ComboBox:
        // The arrow is taken from subControlRect, the same source Qt uses for the parts of the
        // box, so it changes sides with the layout direction.
        return drawComboBox(*painter, *option,
                            subControlRect(control, option, SC_ComboBoxArrow, widget));
    case CC_GroupBox:
        return drawFrame(*painter, option->rect);
    default:
        QCommonStyle::drawComplexControl(control, option, painter, widget);
    }
}

void SkinStyle::drawItemText(QPainter* painter, const QRect& box, int flags,
                             const QPalette& palette, bool enabled, const QString& text,
                             QPalette::ColorRole role) const
{
    // The direction follows the text and not the widget. A right-to-left caption in a
    // left-to-right window would otherwise get its punctuation at the wrong end. The opposite flag
    // is cleared first, as the two contradict each other.
    if (readingDirection(text) == Qt::RightToLeft)
        flags = (flags & ~Qt::TextForceLeftToRight) | Qt::TextForceRightToLeft;
    QCommonStyle::drawItemText(painter, box, flags, palette, enabled, text, role);
}

} // namespace skin
