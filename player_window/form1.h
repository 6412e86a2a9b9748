#pragma once

#include "platform/player/stream_player.h"
#include "platform/skin/look.h"
#include "platform/skin/skin.h"
#include "platform/skin/skin_label.h"
#include "player_window/menu_item.h"
#include "player_window/module1.h"
#include "player_window/title_box.h"
#include "resources/texts.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>

/// The main window. Closing it unloads it, and its player with it.
///
/// How it looks is in form1_layout.cpp; what it does is in form1.cpp.
class Form1 : public QWidget {
public:
    explicit Form1(Module1& module);

private:
    void layOut();
    void addMenus();

    void Load();
    void play();
    void showAbout();
    void sayFarewellAndEnd();

    Module1& module_;
    skin::Skin Skin1{this};

    QMenuBar menuBar_;
    QMenu mnFile;
    MenuItem mnExit{"mnExit", texts::exit, u'E', u'\u062B'};
    QMenu mnHelp;
    MenuItem mnAbout{"mnAbout", texts::aboutProgram, u'H', u'\u0627'};

    QWidget client_;
    QGroupBox Frame1;
    skin::SkinLabel SkinLabel2{texts::banner, skin::font("Times New Roman", 12, QFont::Bold, true),
                               skin::SkinLabel::Heading};
    skin::SkinLabel SkinLabel1{texts::hint, skin::plainFont(9.75)};
    TitleBox Combo1{texts::prompt};
    QPushButton Command1; // play
    QPushButton Command2; // pause
    QPushButton Command3; // stop
    player::StreamPlayer RealAudio1;

    QGroupBox Frame2;
    QPushButton Command5; // about
    QPushButton Command4; // official site
    QPushButton Command7; // library site
    QPushButton Command8; // seminary site
    QPushButton Command6; // exit
};
