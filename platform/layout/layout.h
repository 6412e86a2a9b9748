// Windows have fixed layouts, written down as tables in twips.
#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>

namespace layout {

/// In twips of 1/1440 inch, from the corner of the container.
struct Box {
    int left, top, width, height;
};

struct Control {
    QWidget& widget;
    const char* name;
    QWidget& container;
    Box box;
    int tabIndex;
};

/// Gives `window` a client area of this many twips, below `menuBar` if there is one. The window
/// can be resized, but not maximized.
void shapeWindow(QWidget& window, QWidget& client, int width, int height,
                 QWidget* menuBar = nullptr);

/// Names the controls, puts them in their places and chains them for the Tab key.
void arrange(std::initializer_list<Control> controls);

void showCentred(QWidget& window);

} // namespace layout
