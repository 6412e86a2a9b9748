#include "player_window/title_box.h"

#include "platform/skin/look.h"

#include <QAbstractItemView>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

TitleBox::TitleBox(const QString& prompt)
{
    setLayoutDirection(Qt::RightToLeft);
    setPlaceholderText(prompt); // a box that has one does not select its first row by itself
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setDuplicatesEnabled(true); // or Enter jumps from a repeated row to its first twin
    setMaxVisibleItems(14);
    lineEdit()->setFont(skin::plainFont(8.25));
    lineEdit()->setPlaceholderText({});
    lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    setEditText(prompt);

    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, &QComboBox::activated, this, [this] {
        typed_ = false;
        selectText();
    });
}

std::optional<int> TitleBox::chosenRow() const
{
    const bool isChosen =
        !typed_ && currentIndex() >= 0 && currentText() == itemText(currentIndex());
    return isChosen ? std::optional(currentIndex()) : std::nullopt;
}

void TitleBox::showPopup()
{
    view()->setMinimumWidth(view()->sizeHintForColumn(0)
                            + view()->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();

    // Qt lines a wide list up on the left, but it is read from the right.
    QWidget& list = *view()->window();
    const int left = mapToGlobal(QPoint(width() - list.width(), 0)).x();
    if (left < list.x())
        list.move(std::max(left, screen()->availableGeometry().left()), list.y());
}

/// Selected backwards, so that a title too long for the field shows its beginning.
void TitleBox::selectText()
{
    lineEdit()->end(false);
    lineEdit()->home(true);
}

bool TitleBox::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous())
        selectText();

    // The field would claim Ctrl+E, which on X11 also means "end of line".
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
        const auto isFor = [&](const QAction* action) {
            return action->shortcuts().contains(keys);
        };
        if (std::ranges::any_of(window()->actions(), isFor))
            return false;
    }
    return QComboBox::event(event);
}
