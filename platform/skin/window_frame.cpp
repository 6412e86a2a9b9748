/*
 * Gives a window a border and title bar drawn by a child widget that fills it from behind. The
 * constructor makes the window frameless and reserves margins for the frame, so the window's
 * layout stays clear of it. From then on an event filter keeps the frame as large as the window,
 * and resizeEvent puts the title buttons in place. Mouse presses on the frame become a menu, a
 * system resize or a system move, while the same edge test chooses the cursor.
 */
#include "platform/skin/window_frame.h"

#include "platform/skin/drawing.h"
#include "platform/skin/look.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

namespace skin {
namespace {

constexpr int border = 4;
constexpr int titleHeight = 32;
constexpr int cornerReach = 16;
constexpr QSize buttonSize(24, 22);
constexpr QRect iconBox(border + 2, 5, 22, 21);

const QString minimizeText = QStringLiteral("تصغير");
const QString closeText = QStringLiteral("إغلاق");

class TitleButton : public QAbstractButton {
public:
    TitleButton(QWidget* frame, const QString& name, QList<QPolygonF> sign)
        : QAbstractButton(frame), sign_(std::move(sign))
    {
        setAccessibleName(name);
        setFocusPolicy(Qt::NoFocus);
        // A child without a cursor takes its parent's, so the button would show the resize arrows
        // that mouseMoveEvent sets on the frame.
        setCursor(Qt::ArrowCursor);
        resize(buttonSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (isDown() || underMouse())
            drawPanel(painter, rect(), 4, isDown() ? colours().gold : colours().lightGreen);
        for (const QPolygonF& stroke : sign_) {
            drawStroke(painter, QRectF(rect()).center(), stroke,
                       isDown() ? colours().deepGreen : colours().cream);
        }
    }

private:
    const QList<QPolygonF> sign_;
};

bool canMinimize(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
}

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool across = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool upright = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (across && upright) {
        // Left and top agree at the top left (both set) and the bottom right (neither set), which
        // share one diagonal. At the other two corners they differ.
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                           : Qt::SizeBDiagCursor;
    }
    return across ? Qt::SizeHorCursor : upright ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

} // namespace

WindowFrame::WindowFrame(QWidget& window) : QWidget(&window)
{
    const auto addButton = [&](const QString& name, QList<QPolygonF> sign, auto action) {
        auto* button = new TitleButton(this, name, std::move(sign));
        connect(button, &QAbstractButton::clicked, &window, action);
        buttons_ << button;
        return button;
    };
    // Close is added first because resizeEvent places the buttons from the right in the order of
    // buttons_.
    addButton(closeText, {QPolygonF({{-4, -4}, {4, 4}}), QPolygonF({{-4, 4}, {4, -4}})},
              &QWidget::close)
        ->setObjectName("CloseButton");
    if (canMinimize(window)) {
        addButton(minimizeText, {QPolygonF({{-4, 3.5}, {4, 3.5}})}, &QWidget::showMinimized)
            ->setObjectName("MinimizeButton");
    }

    const QMargins margins(border, titleHeight, border, border);
    // Changing a window flag hides a window that is already visible, so this has to happen before
    // it is shown.
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setContentsMargins(margins);
    // A window of 400 by 300 becomes 408 by 336: 4 on both sides, 32 above and 4 below.
    window.resize(window.size().grownBy(margins));
    window.setMinimumSize(200, 2 * titleHeight);
    window.installEventFilter(this);
    setMouseTracking(true);
    lower();
}

bool WindowFrame::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        resize(window()->size());
    if (event->type() == QEvent::ActivationChange)
        update();
    // Qt cannot tell the window manager that a frameless window is not to be maximized.
    if (event->type() == QEvent::WindowStateChange && window()->isMaximized())
        QMetaObject::invokeMethod(window(), &QWidget::showNormal, Qt::QueuedConnection);
    // The window must still handle these events itself, so none is swallowed.
    return false;
}

void WindowFrame::paintEvent(QPaintEvent*)
{
    const Colours& c = colours();
    QPainter painter(this);
    painter.fillRect(rect(), c.deepGreen);
    painter.fillRect(window()->contentsRect(), c.ground);
    drawRule(painter, border, width() - border, titleHeight - 2, c.gold);
    window()->windowIcon().paint(&painter, iconBox);

    // The same width is kept free on both sides so that the title stays centred. Two buttons
    // reserve 4 + 48 + 4 = 56, which leaves 288 of a 400-pixel frame.
    const int reserved = border + int(buttons_.size()) * buttonSize.width() + 4;
    drawFittedText(painter, QRectF(reserved, 0, width() - 2 * reserved, titleHeight - 1),
                   Qt::AlignHCenter, window()->windowTitle(), plainFont(9.75, QFont::Bold),
                   isActiveWindow() ? c.cream : c.rule);
}

void WindowFrame::resizeEvent(QResizeEvent*)
{
    // In a frame 400 wide x starts at 396, which puts the first button at 372 and the second at
    // 348.
    int x = width() - border;
    for (QWidget* button : buttons_)
        button->move(x -= buttonSize.width(), border + 1);
}

// The order of the tests matters: the icon and the top border both lie within the title's height,
// so they must be tried before a press there counts as a move.
void WindowFrame::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const bool onTitle = point.y() < titleHeight;
    if (event->button() == Qt::RightButton && onTitle)
        showControlMenu(point);
    else if (event->button() != Qt::LeftButton)
        event->ignore();
    else if (iconBox.contains(point))
        showControlMenu({border, titleHeight});
    else if (const Qt::Edges edges = edgesAt(point))
        window()->windowHandle()->startSystemResize(edges);
    else if (onTitle)
        window()->windowHandle()->startSystemMove();
}

void WindowFrame::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(cursorFor(edgesAt(event->position().toPoint())));
}

void WindowFrame::leaveEvent(QEvent*)
{
    unsetCursor();
}

Qt::Edges WindowFrame::edgesAt(QPoint point) const
{
    const bool isSizable = window()->minimumSize() != window()->maximumSize();
    // Only the 4-pixel border resizes. Within it, a point less than 16 pixels from a corner takes
    // both edges: (2, 10) gives left and top, (2, 100) in a tall window only left.
    if (!isSizable || rect().marginsRemoved(QMargins() + border).contains(point))
        return {};

    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < cornerReach);
    edges.setFlag(Qt::RightEdge, point.x() >= width() - cornerReach);
    edges.setFlag(Qt::TopEdge, point.y() < cornerReach);
    edges.setFlag(Qt::BottomEdge, point.y() >= height() - cornerReach);
    return edges;
}

void WindowFrame::showControlMenu(QPoint at)
{
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this call. It deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (canMinimize(*window()))
        menu->addAction(minimizeText, window(), &QWidget::showMinimized);
    menu->addAction(closeText, window(), &QWidget::close);
    menu->popup(mapToGlobal(at));
}

} // namespace skin
