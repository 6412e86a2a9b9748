#pragma once

#include <QSystemTrayIcon>

namespace shell {

/// An icon with a tip in the notification area. Clicks on it do nothing, and on a desktop without
/// such an area neither do these calls.
class TrayIcon {
public:
    void add(const QIcon& icon, const QString& tip);
    void modify(const QIcon& icon, const QString& tip);

private:
    QSystemTrayIcon icon_;
};

} // namespace shell
