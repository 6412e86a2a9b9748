// A program whose handler throws, again and again.

#include "app/application.h"

#include <QTimer>

int main(int, char* argv[])
{
    Application application(argv[0]);
    QTimer timers[2];
    application.run([&] {
        for (QTimer& timer : timers) {
            timer.callOnTimeout([] { throw std::runtime_error("untrapped"); });
            timer.start(0);
        }
    });
}
