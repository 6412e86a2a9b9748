#pragma once

#include <QPixmap>

/// The picture in the About window, which is also the icon of the windows and of the tray.
QPixmap portrait();
