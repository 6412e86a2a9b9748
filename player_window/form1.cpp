/*
 * Connects the main window's buttons and menu items to playback, web pages, the about window and
 * the exit. The constructor builds the controls first, then wires them, and finally Load fills the
 * list and puts on the skin.
 */
#include "player_window/form1.h"

#include "catalogue/catalogue.h"
#include "platform/shell/web.h"
#include "platform/skin/message_box.h"
#include "player_window/play_entry.h"
#include "publisher.h"
#include "resources/texts.h"

#include <QCoreApplication>

Form1::Form1(Module1& module) : module_(module)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Must come before Load, which uses the window icon set here and lets the skin enlarge the
    // window from the size given here.
    layOut();

    const auto onClick = [this](QPushButton& button, auto handler) {
        connect(&button, &QPushButton::clicked, this, handler);
    };
    onClick(Command1, &Form1::play);
    onClick(Command2, [this] { RealAudio1.PausePlayback(); });
    onClick(Command3, [this] { RealAudio1.StopPlayback(); });
    onClick(Command4, [] { shell::openWebAddress(publisher::officialSite); });
    onClick(Command7, [] { shell::openWebAddress(publisher::librarySite); });
    onClick(Command8, [] { shell::openWebAddress(publisher::seminarySite); });
    onClick(Command5, &Form1::showAbout);
    onClick(Command6, &Form1::sayFarewellAndEnd);
    connect(&mnAbout, &QAction::triggered, this, &Form1::showAbout);
    connect(&mnExit, &QAction::triggered, this, &Form1::sayFarewellAndEnd);

    Load();
}

void Form1::Load()
{
    module_.trayIcon.add(windowIcon(), texts::trayTip);
    module_.trayIcon.modify(windowIcon(), texts::trayTip);
    Skin1.SkinWindow(*this);
    for (const std::u16string_view row : CatalogueRows())
        Combo1.addItem(QStringView(row).toString());
}

void Form1::play()
{
    const std::optional<int> row = Combo1.chosenRow();
    // A chosen row is looked up by its number, since titles may repeat and the text alone could
    // find the wrong twin. Typed text is searched by title, and without a match nothing plays.
    const StreamEntry* entry =
        row ? RecordingOfRow(*row) : FindStreamEntry(Combo1.currentText().toStdU16String());
    if (entry)
        playEntry(RealAudio1, *entry);
}

void Form1::showAbout()
{
    module_.aboutWindow.show();
}

void Form1::sayFarewellAndEnd()
{
    skin::showMessageBox(texts::farewellTitle, texts::farewell);
    QCoreApplication::exit(EXIT_SUCCESS);
}
