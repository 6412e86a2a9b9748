/*
 * Gives the tray icon its picture and tip before showing it, since Qt needs a picture there.
 */
#include "platform/shell/tray_icon.h"

namespace shell {

void TrayIcon::add(const QIcon& icon, const QString& tip)
{
    modify(icon, tip);
    icon_.show();
}

void TrayIcon::modify(const QIcon& icon, const QString& tip)
{
    icon_.setIcon(icon);
    icon_.setToolTip(tip);
}

} // namespace shell
