/*
 * Passes an address to QDesktopServices and drops the result.
 */
#include "platform/shell/web.h"

#include <QDesktopServices>
#include <QUrl>

namespace shell {

void openWebAddress(const char* address)
{
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace shell
