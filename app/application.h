#pragma once

#include <QApplication>
#include <QTranslator>

#include <functional>

/// Qt as this program wants it, and the one place where an error that nothing trapped ends up.
class Application : public QApplication {
public:
    explicit Application(char* programPath);

    /// Calls `start`, handles events until the program ends, and then ends the process.
    [[noreturn]] void run(const std::function<void()>& start);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    [[noreturn]] void reportAndEnd();

    QTranslator arabic_;
    bool reporting_ = false;
};
