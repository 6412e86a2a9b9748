#include "platform/skin/message_box.h"

#include "platform/layout/layout.h"
#include "platform/skin/skin.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace skin {

// Not a QMessageBox: that keeps room for an icon, and places itself by the window manager's frame.
void showMessageBox(const QString& title, const QString& message)
{
    QDialog box;
    box.setWindowTitle(title);
    box.setModal(true);
    Skin().SkinWindow(box);

    QLabel text(message);
    text.setAlignment(Qt::AlignCenter);
    QDialogButtonBox buttons(QDialogButtonBox::Ok);
    buttons.setCenterButtons(true);
    emphasise(*buttons.button(QDialogButtonBox::Ok));
    QObject::connect(&buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    QVBoxLayout column(&box);
    column.setContentsMargins(28, 20, 28, 14);
    column.setSpacing(16);
    column.addWidget(&text);
    column.addWidget(&buttons);

    box.setFixedSize(box.sizeHint());
    layout::showCentred(box);
    box.exec();
}

} // namespace skin
