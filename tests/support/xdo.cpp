/*
 * Works the desktop by running xdotool, one process for each command, and reads what it prints.
 * Windows are passed around as the ids that xdotool prints. Exit statuses are not looked at, so a
 * failed command shows only in its output.
 */
#include "tests/support/xdo.h"

#include "tests/support/rig.h"

#include <QRegularExpression>

namespace xdo {
namespace {

QString xdotool(const QString& command)
{
    // Splits at every space, so no argument may contain one. windowsTitled passes its own list,
    // which keeps a title with spaces whole.
    return outputOf("xdotool", command.split(' '));
}

QString moveTo(const QString& window, QPoint point)
{
    return QString("mousemove --window %1 %2 %3").arg(window).arg(point.x()).arg(point.y());
}

} // namespace

QStringList windowsTitled(const QString& title)
{
    return outputOf("xdotool", {"search", "--onlyvisible", "--name", '^' + title + '$'})
        .split('\n', Qt::SkipEmptyParts);
}

QString awaitActive(const QString& title)
{
    QString window;
    const auto isActive = [&] {
        window = xdotool("getwindowfocus");
        return xdotool("getwindowname " + window) == title;
    };
    return eventually(isActive) ? window : QString();
}

QRect geometryOf(const QString& window)
{
    // Position and size are on separate lines, which \s+ bridges. Without a match all four numbers
    // are 0.
    const auto match = QRegularExpression(R"((-?\d+),(-?\d+).*\s+Geometry: (\d+)x(\d+))")
                           .match(xdotool("getwindowgeometry " + window));
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    return {number(1), number(2), number(3), number(4)};
}

void press(const QString& keys)
{
    xdotool("key " + keys);
}

void click(const QString& window, QPoint point)
{
    xdotool(moveTo(window, point) + " click --delay 0 1");
}

void drag(const QString& window, QPoint from, QPoint by)
{
    // The window manager takes over some time after the press: keep moving until it has.
    const QRect before = geometryOf(window);
    xdotool(moveTo(window, from) + " mousedown 1");
    QPoint to = before.topLeft() + from + by;
    (void)eventually([&] {
        // Flipping the lowest bit moves the pointer one pixel to and fro, 100, 101, 100, so each
        // try is a real movement.
        to.rx() ^= 1;
        xdotool(QString("mousemove %1 %2").arg(to.x()).arg(to.y()));
        return geometryOf(window) != before;
    });
    xdotool("mouseup 1");
}

} // namespace xdo
