#include "app/application.h"
#include "platform/layout/layout.h"
#include "player_window/form1.h"

int main(int, char* argv[])
{
    // The skin is the whole look: the desktop's colours and fonts play no part.
    QApplication::setDesktopSettingsAware(false);
    Application application(argv[0]);
    Module1 module;
    application.run([&] { layout::showCentred(*new Form1(module)); });
}
