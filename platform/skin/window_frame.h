#pragma once

#include <QWidget>

namespace skin {

/// A window's border and title bar, in place of the window manager's. It lies under the window's
/// contents, and belongs to the window. Moving and resizing are still the window manager's work.
class WindowFrame : public QWidget {
public:
    explicit WindowFrame(QWidget& window);

protected:
    bool eventFilter(QObject* window, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Qt::Edges edgesAt(QPoint point) const;
    void showControlMenu(QPoint at);

    QList<QWidget*> buttons_; // from the right
};

} // namespace skin
