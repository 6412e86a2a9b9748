#include "app/application.h"

#include "platform/skin/message_box.h"
#include "resources/portrait.h"
#include "resources/texts.h"

#include <QIcon>
#include <QLibraryInfo>

#include <cstdlib>

namespace {

// Qt is shown none of the command line, and keeps referring to what it is shown.
int argumentCount = 1;
char* arguments[2] = {};

char** onlyThe(char* programPath)
{
    arguments[0] = programPath;
    return arguments;
}

} // namespace

Application::Application(char* programPath) : QApplication(argumentCount, onlyThe(programPath))
{
    setDesktopFileName("sermon-player");
    setCursorFlashTime(0); // a blinking caret would wake an idle program twice a second

    // Qt's own texts are to be Arabic, but its translation must not mirror the windows.
    setLayoutDirection(Qt::LeftToRight);
    if (arabic_.load("qtbase_ar", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&arabic_);
}

void Application::run(const std::function<void()>& start)
{
    try {
        setWindowIcon(portrait());
        start();
        // The program has nothing to save, and a thread of the player may be stuck in a name
        // look-up. So the process ends here, without taking libraries apart under that thread.
        std::_Exit(exec());
    } catch (...) {
        reportAndEnd();
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!reporting_) // a later error must not take the first one's report away
            reportAndEnd();
        return false;
    }
}

void Application::reportAndEnd()
{
    reporting_ = true;
    try {
        skin::showMessageBox(texts::mainCaption, texts::fatalError);
    } catch (...) {
        // Nothing is left to tell it with but the exit status.
    }
    std::_Exit(EXIT_FAILURE);
}
