// Both windows on a real X server, driven by key and mouse events.

#include "platform/layout/layout.h"
#include "platform/skin/look.h"
#include "player_window/form1.h"

#include "catalogue/catalogue.h"
#include "publisher.h"
#include "resources/texts.h"
#include "tests/support/rig.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>

namespace {

// Counts from 1, while the catalogue's index and the combo box count from 0: row(12) is the text
// at index 11.
QString row(int number)
{
    return QStringView(CatalogueRows()[number - 1]).toString();
}

// The focus window is looked up again for each stroke, because a key may move the focus to another
// window.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int times = 1)
{
    while (times-- > 0)
        QTest::keyClick(QApplication::focusWindow(), key, modifiers);
}

// Selects all first, so the text replaces what the field holds. Each letter travels as the event's
// text with an unknown key code, which works for letters that have no Qt::Key of their own.
void type(const QString& text)
{
    press(Qt::Key_A, Qt::ControlModifier);
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWindow(), Qt::Key_unknown, letter, {});
}

// The event goes to the native window at the mapped point, so Qt itself finds the widget there, as
// with a real mouse. Without a point the widget's centre is used.
void click(QWidget* widget, std::optional<QPoint> point = {})
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(window, point.value_or(widget->rect().center())));
}

// Hidden and minimized windows are among the top-level widgets too, so a second one can't escape
// the count by being out of sight.
QWidgetList aboutWindows()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](QWidget* window) { return window->objectName() != "Form2"; });
    return windows;
}

// Allows for rounding: centres that differ by (1, 1) pass with a distance of 2, while (2, 1) gives
// 3 and fails.
bool isCentred(const QWidget& window)
{
    return (window.geometry().center() - window.screen()->geometry().center()).manhattanLength()
           < 3;
}

// Ratio of the relative luminances, the same in either order. The 0.05 is already part of each
// luminance, so black against white gives 1.05 / 0.05 = 21.
double contrast(const QColor& one, const QColor& other)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double part) {
            return part <= 0.04045 ? part / 12.92 : std::pow((part + 0.055) / 1.055, 2.4);
        };
        return 0.05 + 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
               + 0.0722 * linear(colour.blueF());
    };
    return std::max(luminance(one) / luminance(other), luminance(other) / luminance(one));
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT

    SoundServer speaker;
    // Lives as long as the test object, so requests one test leaves behind would reach the next.
    // The module and the form are made afresh for each test.
    Host hostA{QUrl("http://" CONTENT_HOST_A).port()};
    std::optional<Module1> module;
    QPointer<Form1> form;
    QComboBox* combo = nullptr;

    QWidget* control(const char* name) const { return form->findChild<QWidget*>(name); }

    /// Clicks Play and returns the path that the host is asked for.
    QString pathPlayed()
    {
        click(control("Command1"));
        // Every path that arrived is joined, so a surplus request spoils the caller's comparison.
        // If none comes in time the result is empty.
        QStringList paths;
        (void)eventually([&] { return !(paths += hostA.requests()).isEmpty(); });
        // The click may have moved the focus to the button, and callers go on to send keys meant
        // for the combo box.
        combo->setFocus();
        return paths.join(' ');
    }

    // Returns null if no such window becomes active in time, so callers check the result before
    // using it.
    QWidget* openAbout()
    {
        click(control("Command5"));
        const bool opened =
            eventually([] { return aboutWindows().contains(QApplication::activeWindow()); });
        return opened ? QApplication::activeWindow() : nullptr;
    }

private slots:
    void init()
    {
        module.emplace();
        form = new Form1(*module);
        combo = form->findChild<QComboBox*>("Combo1");
        layout::showCentred(*form);
        // Keys are sent to the focus window, so no test may begin before the form is active.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    void cleanup()
    {
        // The form was built on the module, so it goes first.
        delete form;
        module.reset();
    }

    void startsCentredWithThePromptAndEveryRow()
    {
        QVERIFY(isCentred(*form));
        QCOMPARE(control("Frame1")->parentWidget()->size(), QSize(321, 265));
        QCOMPARE(combo->geometry(), QRect(24, 72, 257, 21));
        QCOMPARE(form->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(combo->layoutDirection(), Qt::RightToLeft);

        QVERIFY(combo->hasFocus());
        QCOMPARE(combo->lineEdit()->selectedText(), texts::prompt); // so that typing replaces it
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->count(), 89);
        // From index -1 one step down lands on index 0, which is row(1).
        press(Qt::Key_Down);
        QCOMPARE(combo->currentText(), row(1));
    }

    void tabVisitsTheControlsInOrder()
    {
        QStringList visited;
        // Nine steps pass the eight buttons and come back to the combo box. Command5 comes before
        // Command4.
        for (int step = 0; step < 9; ++step) {
            press(Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName().remove("Command");
        }
        QCOMPARE(visited.join(' '), "1 2 3 5 4 6 7 8 Combo1");
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(control("Command8")->hasFocus());
    }

    void typedTextStaysAsTypedAndOnlyATitlePlays()
    {
        // Lower case, a title cut short and a complete row: an editable combo box left to its
        // defaults could complete or recase the text, or add it as a new row on Return.
        for (const QString& text : {row(2).toLower(), row(2).chopped(3), row(1)}) {
            type(text);
            press(Qt::Key_Return);
            click(control("Command1"));
            combo->setFocus();
            QCOMPARE(combo->currentText(), text);
            QCOMPARE(combo->count(), 89);
        }
        type(row(44));
        // Also checks the loop above: a request to this host from one of its clicks would still be
        // waiting and would appear in the joined paths.
        QCOMPARE(pathPlayed(), "/Dudivadu10/1/25.ram");
    }

    void aRepeatedRowPlaysItsOwnRecordingUnlessTyped()
    {
        // Twelve steps from -1 reach index 11. Its text occurs more than once, so the chosen index
        // and the same text typed below lead to different recordings.
        press(Qt::Key_Down, {}, 12);
        press(Qt::Key_Return);
        QCOMPARE(combo->currentIndex(), 11);
        QCOMPARE(pathPlayed(), "/Dudivadu10/3/1.ram");

        type(row(12));
        QCOMPARE(pathPlayed(), "/Dudivadu10/1/6.ram");

        click(combo, QPoint(10, 10));
        QAbstractItemView* list = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        QCOMPARE_GE(list->viewport()->width(), list->sizeHintForColumn(0));
        const QPoint third = list->visualRect(combo->model()->index(12, 0)).center();
        // Qt's popup makes the row under the moving pointer current, and the click then picks the
        // current row, so the move has to come first.
        QTest::mouseMove(list->window()->windowHandle(),
                         list->viewport()->mapTo(list->window(), third));
        click(list->viewport(), third);
        QTRY_COMPARE(combo->currentIndex(), 12);
        QCOMPARE(pathPlayed(), "/Dudivadu10/4/1.ram");
    }

    void aHeadingLeavesTheSoundAlone()
    {
        hostA.put("Dudivadu22/8.ram", "@/tone.rm");
        press(Qt::Key_Down, {}, 2);
        speaker.clear();
        // Called for its waiting and for putting the focus back on the combo box, which the Up key
        // below needs. The path itself doesn't matter here.
        pathPlayed();
        QVERIFY(speaker.hears(200ms));
        press(Qt::Key_Up);
        click(control("Command1"));
        QVERIFY(speaker.hears(1s));
        // A stop or restart caused by Play on the heading would show as a gap in the recorded
        // sound.
        QCOMPARE_LT(longestGap(speaker.sound()), 0.005);
        // Takes whatever is still waiting, so that it isn't counted as a path of the next test.
        hostA.requests();
    }

    void everyTextFitsItsBox()
    {
        const QLineEdit* field = combo->lineEdit();
        QCOMPARE_LT(field->fontMetrics().horizontalAdvance(texts::prompt), field->width() - 4);

        // Drawn in a taller box, no label may put ink outside its own.
        QWidget* about = openAbout();
        QVERIFY(about);
        const auto labels = form->findChildren<QLabel*>() + about->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 10);
        for (QLabel* label : labels) {
            // Sums the bytes of the drawn image, a figure that stays the same when the text merely
            // moves within a taller box but grows when a cut-off part appears. The empty flags
            // leave out the window background, and a sum of 0 means that nothing was drawn.
            const auto inkOf = [&] {
                QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
                image.fill(0);
                label->render(&image, {}, {}, {});
                return std::accumulate(image.constBits(), image.constBits() + image.sizeInBytes(),
                                       0L);
            };
            const long ink = inkOf();
            label->resize(label->width(), label->height() + 20);
            QVERIFY2(ink > 0 && ink == inkOf(), qPrintable(label->text()));
        }
    }

    void resizingMovesNoControlAndMaximizingIsUndone()
    {
        const QPoint place = combo->mapTo(form, QPoint());
        // One size is larger than the 321 by 265 content and one is smaller. At 220 wide the combo
        // box, which ends at 24 + 257 = 281, is cut off rather than shrunk.
        for (const QSize size : {QSize(600, 500), QSize(220, 150)}) {
            form->resize(size);
            QTRY_COMPARE(form->windowHandle()->size(), size);
            QCOMPARE(combo->mapTo(form, QPoint()), place);
            QCOMPARE(combo->size(), QSize(257, 21));
        }
        QSignalSpy widths(form->windowHandle(), &QWindow::widthChanged);
        outputOf("wmctrl", {"-r", ":ACTIVE:", "-b", "add,maximized_vert,maximized_horz"});
        // Before the window manager acts the form is already 220 wide and not maximized. Two width
        // changes, out and back, show that maximizing really took place.
        QTRY_VERIFY(widths.size() >= 2 && form->width() == 220 && !form->isMaximized());
    }

    void thereIsOneAboutWindowAndClosingUnloadsIt()
    {
        // The pointer turns null when the window is deleted, which is how closing is told from
        // hiding further down.
        const QPointer<QWidget> about = openAbout();
        QVERIFY(about && !about->parent() && !about->isModal() && isCentred(*about));
        QCOMPARE(about->contentsRect().size(), QSize(265, 170));

        click(about->findChild<QWidget*>("MinimizeButton"));
        QTRY_VERIFY(about->isMinimized() && form->isActiveWindow());
        press(Qt::Key_H, Qt::ControlModifier);
        // The shortcut must bring back the minimized window, not open a second one.
        QTRY_VERIFY(about->isActiveWindow() && !about->isMinimized());
        QCOMPARE(aboutWindows().size(), 1);

        click(about->findChild<QWidget*>("CloseButton"));
        QVERIFY(eventually([&] { return !about && form->isActiveWindow(); }));
        QWidget* again = openAbout();
        QVERIFY(again && again->findChild<QWidget*>("CloseButton"));
    }

    void theSkinIsLegibleAndShowsEachButtonState()
    {
        const skin::Colours& c = skin::colours();
        // 4.5 is the contrast that WCAG level AA asks for normal text. Each dark ink is checked on
        // each light ground, the remaining pairs below.
        for (const QColor& light : {c.ground, c.card, c.field, c.hover, c.pressed}) {
            for (const QColor& text : {c.ink, c.green, c.deepGreen})
                QCOMPARE_GE(contrast(text, light), 4.5);
        }
        QCOMPARE_GE(contrast(c.faintInk, c.field), 4.5);
        QCOMPARE_GE(contrast(c.cream, c.lightGreen), 4.5);
        for (const QColor& text : {c.cream, c.rule, c.alarm})
            QCOMPARE_GE(contrast(text, c.deepGreen), 4.5);

        // Two buttons in four states give eight images, and each must differ from all those before
        // it. The option carries no text, so a caption set there can't make the difference.
        QList<QImage> looks;
        for (QWidget* button : {control("Command1"), control("Command2")}) {
            for (const auto state : {QStyle::State_None, QStyle::State_MouseOver,
                                     QStyle::State_Sunken, QStyle::State_HasFocus}) {
                QStyleOptionButton option;
                option.rect = button->rect();
                option.state = state;
                QImage look(button->size(), QImage::Format_RGB32);
                // A new QImage holds uninitialized pixels. Without the fill, parts the style
                // leaves unpainted could make equal looks seem different.
                look.fill(c.card);
                QPainter painter(&look);
                button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
                QVERIFY(!looks.contains(look));
                looks << look;
            }
        }
    }
};

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
