// A listener's hands and eyes: real X input and real X windows, from outside the program.
#pragma once

#include <QRect>
#include <QString>

namespace xdo {

/// The visible windows that have exactly this title.
QStringList windowsTitled(const QString& title);
/// Waits until such a window is the active one and returns it, or nothing.
QString awaitActive(const QString& title);
QRect geometryOf(const QString& window);

void press(const QString& keys);
void click(const QString& window, QPoint point);
void drag(const QString& window, QPoint from, QPoint by);

// Places in the main window, and in the About window.
inline constexpr QPoint play(236, 172), pause(164, 172), stop(92, 172);
inline constexpr QPoint about(284, 292), officialSite(228, 292), librarySite(172, 292),
    seminarySite(116, 292), exit(52, 292), closeMain(313, 16);
inline constexpr QPoint picture(60, 110), closeAbout(257, 16);

} // namespace xdo
