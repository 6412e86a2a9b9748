/*
 * Sets up the main window's appearance: names, captions, positions, tooltips, cursors and menus.
 * The controls are members of Form1 and exist before layOut runs, so the tables here refer to them
 * and create none. Geometry and faces are kept in two separate tables, and a new button needs a
 * row in both.
 */
#include "player_window/form1.h"

#include "platform/layout/layout.h"
#include "resources/portrait.h"
#include "resources/texts.h"

#include <QAbstractItemView>

void Form1::layOut()
{
    setObjectName("Form1");
    setWindowTitle(texts::mainCaption);
    // The tray icon and the title bar both take their picture from the window icon, so it is set
    // before the window is loaded.
    setWindowIcon(portrait());
    addMenus();
    layout::shapeWindow(*this, client_, 4815, 3975, &menuBar_);

    // clang-format off
    layout::arrange({
        //                         in        left   top  width height  tab
        {Frame2,     "Frame2",     client_, { 120, 3120,  4575,  735},  6},
        {Command8,   "Command8",   Frame2,  {1200,  240,   735,  375}, 13},
        {Command7,   "Command7",   Frame2,  {2040,  240,   735,  375}, 12},
        {Command6,   "Command6",   Frame2,  { 120,  240,   975,  375},  9},
        {Command4,   "Command4",   Frame2,  {2880,  240,   735,  375},  8},
        {Command5,   "Command5",   Frame2,  {3720,  240,   735,  375},  7},
        {Frame1,     "Frame1",     client_, { 120,    0,  4575, 3135},  0},
        {SkinLabel2, "SkinLabel2", Frame1,  { 120,  240,  4335,  375}, 11},
        {Command3,   "Command3",   Frame1,  { 720, 1560,   975,  375},  4},
        {Command2,   "Command2",   Frame1,  {1800, 1560,   975,  375},  3},
        {Command1,   "Command1",   Frame1,  {2880, 1560,   975,  375},  2},
        {Combo1,     "Combo1",     Frame1,  { 360, 1080,  3855,  315},  1},
        {RealAudio1, "RealAudio1", Frame1,  { 120, 2040,  4335,  975},  5},
        {SkinLabel1, "SkinLabel1", Frame1,  {1080,  720,  2535,  255}, 10},
    });

    // The rows hold references to the buttons, so the loop below changes the members themselves
    // and not copies.
    const struct { QPushButton& button; QString caption, tip; Qt::CursorShape pointer; } faces[] = {
        {Command1, texts::play,         {},                     Qt::ArrowCursor},
        {Command2, texts::pause,        {},                     Qt::ArrowCursor},
        {Command3, texts::stop,         {},                     Qt::ArrowCursor},
        {Command5, texts::about,        texts::aboutTip,        Qt::WhatsThisCursor},
        {Command4, texts::officialSite, texts::officialSiteTip, Qt::WhatsThisCursor},
        {Command7, texts::librarySite,  texts::librarySiteTip,  Qt::WhatsThisCursor},
        {Command8, texts::seminarySite, texts::seminarySiteTip, Qt::WhatsThisCursor},
        {Command6, texts::exit,         texts::exitTip,         Qt::ForbiddenCursor},
    };
    // clang-format on

    for (const auto& [button, caption, tip, pointer] : faces) {
        button.setText(caption);
        button.setToolTip(tip);
        button.setCursor(pointer);
        button.setAutoDefault(true); // Enter presses the button that has the focus
    }
    // Only sets a mark that the style reads when it paints, so it may come before the window is
    // skinned.
    skin::emphasise(Command1);
    RealAudio1.setToolTip(texts::playerTip);
}

void Form1::addMenus()
{
    mnFile.setObjectName("mnFile");
    mnFile.setTitle(texts::file);
    mnFile.addAction(&mnExit);
    mnHelp.setObjectName("mnHelp");
    mnHelp.setTitle(texts::about);
    mnHelp.addAction(&mnAbout);

    // Keeps the bar inside the window on desktops that would move it to a shared bar at the top of
    // the screen, where the skin could not draw it.
    menuBar_.setNativeMenuBar(false);
    menuBar_.addMenu(&mnFile);
    menuBar_.addMenu(&mnHelp);
    // The window needs the actions in its own list too: Combo1 searches that list to let Ctrl+E
    // through to the menu item instead of its text field.
    addActions({&mnExit, &mnAbout});
    // Has to follow addActions, because actions() returns what the window holds at this moment.
    Combo1.view()->addActions(actions()); // the open list is a window of its own
}
