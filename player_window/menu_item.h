#pragma once

#include <QAction>
#include <QEvent>

/// A menu item whose shortcut works on an Arabic keyboard too.
class MenuItem : public QAction {
public:
    /// The shortcut is Ctrl with the key that bears these two letters. The menu shows the first.
    MenuItem(const char* name, const QString& caption, QChar latin, QChar arabic) : QAction(caption)
    {
        setObjectName(name);
        setShortcuts({QString("Ctrl+") + latin, QString("Ctrl+") + arabic});
    }

protected:
    bool event(QEvent* event) override
    {
        // With both layouts set up the key matches twice, and Qt would drop it as ambiguous.
        if (event->type() != QEvent::Shortcut)
            return QAction::event(event);
        trigger();
        return true;
    }
};
