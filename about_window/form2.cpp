/*
 * Builds the About window from a table of positions in twips and shows it on request. The
 * constructor lays out the child widgets, connects a click on the picture to the official web
 * address and then applies the skin. `AboutWindow` holds a guarded pointer to the window, so
 * `show` can either reuse the open one or build another.
 */
#include "about_window/form2.h"

#include "platform/layout/layout.h"
#include "platform/shell/web.h"

Form2::Form2()
{
    // Qt deletes the window once a close is accepted, which also turns the `QPointer` in
    // `AboutWindow` to null.
    setAttribute(Qt::WA_DeleteOnClose);
    layOut();
    connect(&Pictuer1, &PictureBox::clicked,
            [] { shell::openWebAddress(publisher::officialSite); });
    Load();
}

void Form2::layOut()
{
    setObjectName("Form2");
    setWindowTitle(texts::aboutProgram);
    setWindowIcon(portrait());
    layout::shapeWindow(*this, client_, 3975, 2550);

    // clang-format off
    layout::arrange({
        //                         in        left   top  width height  tab
        {Frame2,     "Frame2",     client_, {1800,    0,  2055, 2415},  1},
        {SkinLabel8, "SkinLabel8", Frame2,  { 120, 2160,  1815,  255},  2},
        {SkinLabel7, "SkinLabel7", Frame2,  { 120, 1920,  1815,  255},  3},
        {SkinLabel6, "SkinLabel6", Frame2,  { 120, 1560,  1815,  255},  4},
        {SkinLabel5, "SkinLabel5", Frame2,  { 240, 1320,  1695,  255},  5},
        {SkinLabel4, "SkinLabel4", Frame2,  { 480, 1080,  1215,  255},  6},
        {SkinLabel3, "SkinLabel3", Frame2,  { 360,  840,  1575,  255},  7},
        {SkinLabel2, "SkinLabel2", Frame2,  { 600,  600,   975,  255},  8},
        {SkinLabel1, "SkinLabel1", Frame2,  { 120,  240,  1815,  255},  9},
        {Pictuer1,   "Pictuer1",   client_, { 120,  120,  1575, 2295},  0},
    });
    // clang-format on

    QPalette frameColours;
    frameColours.setColor(QPalette::WindowText, QColor(0, 64, 0));
    Frame2.setPalette(frameColours);
    Pictuer1.setCursor(Qt::WhatsThisCursor);
    Pictuer1.setAccessibleName(texts::officialSite);
}

void Form2::Load()
{
    Skin1.SkinWindow(*this);
}

AboutWindow::~AboutWindow()
{
    delete form_;
}

void AboutWindow::show()
{
    // A window that was closed a moment ago is hidden, and about to delete itself.
    if (!form_ || form_->isHidden()) {
        // Replacing the pointer to a closed window leaks nothing, because that window's own
        // deletion is already pending.
        form_ = new Form2;
        layout::showCentred(*form_);
    }
    // Restores a minimized window, which raising alone would leave minimized.
    form_->showNormal();
    form_->raise();
    form_->activateWindow();
}
