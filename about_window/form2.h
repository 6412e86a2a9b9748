#pragma once

#include "about_window/picture_box.h"
#include "platform/skin/look.h"
#include "platform/skin/skin.h"
#include "platform/skin/skin_label.h"
#include "publisher.h"
#include "resources/portrait.h"
#include "resources/texts.h"

#include <QGroupBox>
#include <QPointer>

/// The About window. Closing it unloads it.
class Form2 : public QWidget {
public:
    Form2();

private:
    void layOut();
    void Load();

    skin::Skin Skin1{this};
    QWidget client_;
    QGroupBox Frame2;
    const QFont labelFont_ = skin::plainFont(8.25);
    skin::SkinLabel SkinLabel1{texts::programTitle, labelFont_, skin::SkinLabel::Heading};
    skin::SkinLabel SkinLabel2{texts::credit, labelFont_};
    skin::SkinLabel SkinLabel3{texts::author, labelFont_};
    skin::SkinLabel SkinLabel4{texts::place, labelFont_};
    skin::SkinLabel SkinLabel5{texts::hijriDate, labelFont_};
    skin::SkinLabel SkinLabel6{texts::gregorianDate, labelFont_};
    skin::SkinLabel SkinLabel7{texts::writeToUs, labelFont_};
    skin::SkinLabel SkinLabel8{publisher::contactAddress, labelFont_};
    PictureBox Pictuer1{portrait()};
};

/// The program's one About window, loaded or not.
class AboutWindow {
public:
    ~AboutWindow();

    /// Loads the window if it is not open, and brings it to the front.
    void show();

private:
    QPointer<Form2> form_;
};
