/*
 * Turns layouts written in twips into Qt geometry. `shapeWindow` stacks an optional menu bar above
 * the client area, `arrange` places controls in their containers and links the focusable ones, and
 * `showCentred` opens the window in the middle of its screen.
 */
#include "platform/layout/layout.h"

#include <QScreen>
#include <QVBoxLayout>

#include <map>

namespace layout {
namespace {

constexpr int menuBarHeight = 24;

/// Qt's pixels are 1/96 inch on every screen; it does the scaling from there.
constexpr int toPixels(int twips)
{
    // A pixel of 1/96 inch is 15 twips, so 3975 becomes 265. A remainder is dropped.
    return twips / 15;
}

} // namespace

void shapeWindow(QWidget& window, QWidget& client, int width, int height, QWidget* menuBar)
{
    window.setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint);

    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins({});
    column->setSpacing(0);
    QSize size(toPixels(width), toPixels(height));
    if (menuBar) {
        column->addWidget(menuBar);
        menuBar->setFixedHeight(menuBarHeight);
        size.rheight() += menuBarHeight;
    }
    column->addWidget(&client, 1);
    window.resize(size);
}

void arrange(std::initializer_list<Control> controls)
{
    // Sorts by tab index, whatever the order of the table. Focusable controls need different
    // indices, because a later one replaces an earlier one with the same index.
    std::map<int, QWidget*> tabStops;
    for (const auto& [widget, name, container, box, tabIndex] : controls) {
        widget.setObjectName(name);
        widget.setParent(&container);
        // Qt moves a widget to the corner of its new parent, so the geometry has to follow
        // `setParent`.
        widget.setGeometry(toPixels(box.left), toPixels(box.top), toPixels(box.width),
                           toPixels(box.height));
        if (widget.focusPolicy() & Qt::TabFocus)
            tabStops[tabIndex] = &widget;
    }

    QWidget* previous = nullptr;
    for (const auto& [tabIndex, widget] : tabStops) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus();
        previous = widget;
    }
}

void showCentred(QWidget& window)
{
    QRect place = window.rect();
    place.moveCenter(window.screen()->geometry().center());
    window.move(place.topLeft());
    window.show();
}

} // namespace layout
