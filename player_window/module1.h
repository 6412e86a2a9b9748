#pragma once

#include "about_window/form2.h"
#include "platform/shell/tray_icon.h"

/// What the main window sets up, but what stays when it is closed.
struct Module1 {
    shell::TrayIcon trayIcon;
    AboutWindow aboutWindow;
};
