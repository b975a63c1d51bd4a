// Buttons, check boxes, radio buttons, text controls and the options of any control, driven as a
// user would on the offscreen platform: what they queue for message$, what the program reads back,
// and how they look.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "gui/controls/button_operations.h"
#include "gui/controls/option_operations.h"
#include "gui/controls/text_control_operations.h"
#include "gui/input/input_operations.h"
#include "gui/windows/view_operations.h"
#include "gui_fixture.h"

namespace {

// A picture of one colour, saved where picture buttons can load it.
std::string picture_file(const QTemporaryDir& folder, const char* name, QColor colour, QSize size = {20, 10}) {
    // QImage::save takes the file format from the extension of the name, so the name must end in
    // one that Qt can write, such as .png. PNG keeps the colour exactly, which the comparisons of
    // single pixels need.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QString path = folder.filePath(name);
    image.save(path);
    return path.toStdString();
}

// Types the text key by key, also characters beyond ASCII, which QTest::keyClicks refuses.
void type_text(QWidget* widget, const QString& text) {
    // Each QChar goes out as one key event: the key code comes from the upper-case letter, the
    // text is the character itself. For "ë" that is key 0xCB with the text "ë". A character
    // outside the basic plane would arrive as two surrogate halves, so the texts here stay within
    // it.
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(character.toUpper().unicode()), QString(character),
                            Qt::NoModifier);
}

// Renders the widget anew into an image, so a test need not wait for a repaint. The default point
// 2,2 lies inside even the smallest picture the tests make, 20 by 10 pixels.
QColor shown_colour(QWidget* widget, QPoint at = {2, 2}) { return widget->grab().toImage().pixelColor(at); }

}  // namespace

// Drives each control through Qt events and compares what reaches the program. Reading
// gui.messages() also empties the queue: a test that reads it twice sees the second time only what
// came after the first, which is what the comparisons with "" rest on. A slot whose name ends in
// _data fills the table for the slot of the same name without that ending, which then runs once
// per row.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and each row of a table, so
    // every row starts from a newly opened fixture and its controls can use the same names again.
    void init() { gui.open(); }
    void cleanup() { gui.close(); }

    void button_reports_each_press() {
        // Rectangles name their last pixel, not their size: 10 to 109 is 109 - 10 + 1 = 100 pixels
        // wide and 10 to 39 is 30 high, the QRect expected below.
        CreateButton(*gui.app, {10, 10, 109, 39}, "OK", "Grüße", "Main");
        auto* button = gui.widget<QPushButton>("OK");
        QCOMPARE(button->geometry(), QRect(10, 10, 100, 30));
        QCOMPARE(button->text(), QString::fromUtf8("Grüße"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        // Each press queues the name of the control followed by "|", so two clicks give two
        // entries and are not merged.
        QCOMPARE(gui.messages(), "OK|OK|");
    }

    void check_box_starts_as_selected_says_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("on");
        // The rule is "greater than zero", not "other than zero": -1 leaves the box off while 7
        // switches it on.
        QTest::newRow("0 is off") << 0 << false;
        QTest::newRow("negative is off") << -1 << false;
        QTest::newRow("1 is on") << 1 << true;
        QTest::newRow("7 is on") << 7 << true;
    }
    void check_box_starts_as_selected_says() {
        QFETCH(int, selected);
        QFETCH(bool, on);
        CreateCheckBox(*gui.app, 10, 10, "cb", "Check", selected, "Main");
        QCOMPARE(gui.widget<QCheckBox>("cb")->isChecked(), on);
    }

    void check_box_reports_the_users_toggles_only() {
        CreateCheckBox(*gui.app, 10, 20, "cb", "Check", 1, "Main");
        auto* box = gui.widget<QCheckBox>("cb");
        // A check box is given a point only; its size is the one Qt prefers for its label and
        // style.
        QCOMPARE(box->geometry(), QRect(QPoint(10, 20), box->sizeHint()));
        // The click goes to the indicator near the left edge, halfway down, where mouseClick would
        // otherwise aim at the centre of the widget.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QCOMPARE(gui.messages(), "cb:OFF|cb:ON|");
        // The box is on again after the two clicks, so both calls really change its state. The
        // queue was emptied by the comparison above; a handler tied to every change of state,
        // rather than to the user's clicks, would show up in the last comparison.
        CheckboxSet(*gui.app, "cb", 0);
        QVERIFY(!box->isChecked());
        CheckboxSet(*gui.app, "cb", 1);
        QVERIFY(box->isChecked());
        QCOMPARE(gui.messages(), "");
    }

    void radio_buttons_of_one_parent_exclude_each_other() {
        CreateRadioButton(*gui.app, 10, 10, "r1", "One", 1, "Main");
        CreateRadioButton(*gui.app, 10, 30, "r2", "Two", 0, "Main");
        auto* one = gui.widget<QRadioButton>("r1");
        auto* two = gui.widget<QRadioButton>("r2");
        QVERIFY(one->isChecked());
        QTest::mouseClick(two, Qt::LeftButton, {}, QPoint(5, two->height() / 2));
        QVERIFY(two->isChecked());
        QVERIFY(!one->isChecked());
        // Only the button that the user switches on reports. That "r1" goes off as a consequence
        // queues nothing, and there is no ON or OFF as there is for a check box.
        QCOMPARE(gui.messages(), "r2|");
        RadioSet(*gui.app, "r1", 1);
        QVERIFY(!two->isChecked());
        // Qt refuses to uncheck the checked button of an exclusive group through a plain
        // setChecked(false), so RadioSet has to do more than that to leave the whole group off.
        RadioSet(*gui.app, "r1", 0);
        QVERIFY(!one->isChecked());
        QCOMPARE(gui.messages(), "");
        // A radio button made on switches off the one that was.
        CreateRadioButton(*gui.app, 10, 50, "r3", "Three", 0, "Main");
        RadioSet(*gui.app, "r3", 1);
        // Exclusion works among the children of one parent. The button therefore has to be in its
        // view before it is switched on; the other way round "r3" would stay on beside it.
        CreateRadioButton(*gui.app, 10, 70, "r4", "Four", 1, "Main");
        QVERIFY(!gui.widget<QRadioButton>("r3")->isChecked());
    }

    void text_control_reports_committed_text() {
        CreateTextControl(*gui.app, {10, 10, 209, 34}, "tc", "Name:", "", "Main");
        // The named widget is a container: the label and the line edit are its children and have
        // to be looked up in it. Typing and focus go to the line edit, while messages carry the
        // name of the container.
        auto* control = gui.widget("tc");
        auto* edit = control->findChild<QLineEdit*>();
        auto* label = control->findChild<QLabel*>();
        QCOMPARE(control->geometry(), QRect(10, 10, 200, 25));
        // The field starts 5 pixels after the label's text, so its place depends on the font in
        // use and is computed here instead of being written as a number.
        QCOMPARE(edit->x(), label->fontMetrics().horizontalAdvance("Name:") + 5);
        type_text(edit, QString::fromUtf8("Zoë"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(gui.messages(), "tc:Zoë|");
        // Leaving the field after a change commits it too.
        CreateButton(*gui.app, {10, 50, 59, 69}, "other", "Other", "Main");
        // Focus events are delivered only in the active window. Without the wait, setFocus() would
        // merely note the wish, the field would never see itself being left, and no commit would
        // be queued.
        gui.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(gui.window));
        edit->setFocus();
        QTest::keyClicks(edit, "!");
        gui.widget("other")->setFocus();
        QCOMPARE(gui.messages(), "tc:Zoë!|");
        // Passing through unchanged commits nothing.
        edit->setFocus();
        gui.widget("other")->setFocus();
        QCOMPARE(gui.messages(), "");
        // The explicit std::string selects the form that sets the text; the same call with a
        // number switches the hiding of typed characters, and without a value it clears the field.
        TextControl(*gui.app, "tc", std::string("set by the program"));
        QCOMPARE(gui.messages(), "");
        QCOMPARE(TextControlGet(*gui.app, "tc"), "set by the program");
    }

    // What the user does to a text control holding "Ada", and what reaches message$: t types "!",
    // e presses Enter, l goes into the field and leaves it; s and c are the program's own set and
    // clear.
    void text_control_commits_on_enter_or_on_leaving_a_change_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("queued");
        QTest::newRow("Enter after typing") << "te" << "tc:Ada!|";
        // Enter reports even an unchanged text, whereas leaving reports only what the user changed
        // since the last commit. The rows below vary that one difference.
        QTest::newRow("Enter without typing") << "e" << "tc:Ada|";
        QTest::newRow("leaving after typing") << "tl" << "tc:Ada!|";
        QTest::newRow("leaving without typing") << "l" << "";
        // Enter has already committed the change, so leaving afterwards must not report it a
        // second time.
        QTest::newRow("leaving after Enter") << "tel" << "tc:Ada!|";
        QTest::newRow("leaving twice after one change") << "tll" << "tc:Ada!|";
        // The text grows across the steps: the first leaving commits "Ada!", the second "Ada!!",
        // since each new typing counts as a change of its own.
        QTest::newRow("typing after leaving") << "tltl" << "tc:Ada!|tc:Ada!!|";
        // The set replaces what was typed and also withdraws the pending change: the field then
        // holds "set", which the program knows already, so leaving it is silent.
        QTest::newRow("leaving after the program's set") << "tsl" << "";
        QTest::newRow("leaving after the program's clear") << "cl" << "";
        // After the clear the field is empty, so the one typed character is the whole text that is
        // committed.
        QTest::newRow("typing after the program's clear") << "ctl" << "tc:!|";
        QTest::newRow("Enter after the program's set") << "se" << "tc:set|";
    }
    void text_control_commits_on_enter_or_on_leaving_a_change() {
        QFETCH(QString, steps);
        QFETCH(QString, queued);
        CreateTextControl(*gui.app, {10, 10, 209, 34}, "tc", "Name:", "Ada", "Main");
        CreateButton(*gui.app, {10, 50, 59, 69}, "other", "Other", "Main");
        // As the steps turn on entering and leaving the field, the window has to be active before
        // the first of them.
        QVERIFY(gui.activate());
        auto* edit = gui.widget("tc")->findChild<QLineEdit*>();
        for (QChar step : steps) {
            if (step == 's') TextControl(*gui.app, "tc", std::string("set"));
            if (step == 'c') TextControl(*gui.app, "tc");
            // The program's own steps end here, so they happen without moving the focus. In "tsl"
            // the field still has the focus from the typing when its text is replaced, the case
            // where a pending change could slip through.
            if (step == 's' || step == 'c') continue;
            edit->setFocus();
            if (step == 't') QTest::keyClicks(edit, "!");
            if (step == 'e') QTest::keyClick(edit, Qt::Key_Return);
            if (step == 'l') gui.widget("other")->setFocus();
        }
        QCOMPARE(QString::fromStdString(gui.messages()), queued);
    }

    // Tab and Shift+Tab go through the controls in the order they were made, in views inside
    // views, and pass over the drawing views; a drawing view that has the focus keeps Tab.
    void tab_moves_between_controls() {
        // "form" is a view inside "Main", and its controls are placed relative to it. The expected
        // order "first", "second", "OK" thus crosses from one view into another and back.
        View(*gui.app, {0, 100, 299, 199}, "form", "Main");
        CreateTextControl(*gui.app, {10, 10, 209, 34}, "first", "First:", "", "Main");
        CreateTextControl(*gui.app, {10, 10, 209, 34}, "second", "Second:", "", "form");
        CreateButton(*gui.app, {10, 50, 109, 79}, "OK", "OK", "form");
        QVERIFY(gui.activate());
        QWidget* first = gui.widget("first")->findChild<QLineEdit*>();
        QWidget* second = gui.widget("second")->findChild<QLineEdit*>();
        QWidget* button = gui.widget("OK");
        // Sends Tab to whichever widget has the focus at that moment and returns the one that has
        // it afterwards, so successive calls walk along the chain.
        auto press_tab = [](Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            return QApplication::focusWidget();
        };
        SetOption(*gui.app, "first", "focus", 1);
        QCOMPARE(press_tab(), second);
        QCOMPARE(press_tab(), button);
        // After the last control the chain starts again at the first one; neither "Main" nor
        // "form" is a stop on the way round.
        QCOMPARE(press_tab(), first);
        QCOMPARE(press_tab(Qt::ShiftModifier), button);
        QCOMPARE(press_tab(Qt::ShiftModifier), second);
        SetOption(*gui.app, "form", "focus", 1);
        // Here the view itself has the focus. The key must reach the program through
        // KeyboardMessages as "tab" instead of moving the focus on, so a program can use Tab in
        // its drawings.
        QTest::keyPress(gui.widget("form"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), gui.widget("form"));
        QCOMPARE(KeyboardMessages(*gui.app, "form"), "tab");
    }

    void text_control_that_goes_commits_nothing() {
        View(*gui.app, {0, 0, 249, 99}, "form", "Main");
        CreateTextControl(*gui.app, {10, 10, 209, 34}, "tc", "Name:", "", "form");
        gui.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(gui.window));
        auto* edit = gui.widget("tc")->findChild<QLineEdit*>();
        edit->setFocus();
        QTest::keyClicks(edit, "half typed");
        // The field is taken away while it has the focus and holds uncommitted text. Losing a
        // focused widget can look just like the user leaving it, and that must not queue a message
        // for a control that no longer exists.
        WindowClear(*gui.app, "form");
        QCOMPARE(gui.messages(), "");
    }

    void text_control_hides_typing_but_keeps_the_text() {
        CreateTextControl(*gui.app, {10, 10, 209, 34}, "pw", "Password:", "secret", "Main");
        auto* edit = gui.widget("pw")->findChild<QLineEdit*>();
        // A number other than a text switches the display only: 1 shows placeholders, 0 shows the
        // characters again, and TextControlGet returns the real text in both cases.
        TextControl(*gui.app, "pw", 1);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(TextControlGet(*gui.app, "pw"), "secret");
        TextControl(*gui.app, "pw", 0);
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QCOMPARE(TextControlGet(*gui.app, "pw"), "secret");
        TextControl(*gui.app, "pw");
        QCOMPARE(TextControlGet(*gui.app, "pw"), "");
        QCOMPARE(edit->text(), "");
    }

    void text_control_hands_back_the_programs_bytes() {
        // Latin-1 bytes are no UTF-8: the field shows replacement characters, the program gets its bytes.
        const std::string latin = "Gr\xfc\xdf" "e";
        CreateTextControl(*gui.app, {10, 10, 209, 34}, "tc", "", latin, "Main");
        // As long as the user has not edited the field, the program gets the bytes it handed in,
        // not a version converted to Unicode and back.
        QCOMPARE(TextControlGet(*gui.app, "tc"), latin);
        QTest::keyClicks(gui.widget("tc")->findChild<QLineEdit*>(), "!");
        // After an edit the text comes from the field: each of the two invalid bytes has become
        // U+FFFD, which is EF BF BD in UTF-8. The literal is split before "e" because a
        // hexadecimal escape would otherwise swallow that letter as another digit.
        QCOMPARE(TextControlGet(*gui.app, "tc"), "Gr\xef\xbf\xbd\xef\xbf\xbd" "e!");
    }

    void picture_button_shows_its_pictures() {
        QTemporaryDir folder;
        // The pressed picture is made larger than the others on purpose: 30 by 20 against 20 by
        // 10. The geometry expected below therefore shows that the button takes its size from the
        // pressed picture.
        std::string pressed = picture_file(folder, "pressed.png", Qt::red, {30, 20});
        std::string released = picture_file(folder, "released.png", Qt::green);
        std::string disabled = picture_file(folder, "disabled.png", Qt::blue);
        ButtonImage(*gui.app, 15, 25, "pb", pressed, released, disabled, "Main");
        auto* button = gui.widget<QAbstractButton>("pb");
        QCOMPARE(button->geometry(), QRect(15, 25, 30, 20));
        QCOMPARE(shown_colour(button), QColor(Qt::green));
        QTest::mousePress(button, Qt::LeftButton);
        QCOMPARE(shown_colour(button), QColor(Qt::red));
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(gui.messages(), "pb|");
        SetOption(*gui.app, "pb", "Enabled", 0);
        QCOMPARE(shown_colour(button), QColor(Qt::blue));
    }

    void picture_without_image_is_empty() {
        // None of the pictures can be loaded. The button is still created under its name, without
        // an error, and shrinks to a single pixel.
        ButtonImage(*gui.app, 15, 25, "pb", "/no/such/picture.png", "/no/such/either.png", "", "Main");
        QCOMPARE(gui.widget("pb")->geometry(), QRect(15, 25, 1, 1));
    }

    void picture_check_box_toggles_its_pictures() {
        QTemporaryDir folder;
        std::string on = picture_file(folder, "on.png", Qt::red);
        std::string off = picture_file(folder, "off.png", Qt::green);
        std::string disabled_on = picture_file(folder, "disabled_on.png", Qt::blue);
        std::string disabled_off = picture_file(folder, "disabled_off.png", Qt::yellow);
        // The pictures come in the order on, off, disabled on, disabled off, each in its own
        // colour, so a mix-up of any two shows in the pixel compared.
        CheckboxImage(*gui.app, 0, 0, "pcb", on, off, disabled_on, disabled_off, 1, "Main");
        CheckboxImage(*gui.app, 0, 30, "starts_off", on, off, disabled_on, disabled_off, 0, "Main");
        auto* box = gui.widget<QAbstractButton>("pcb");
        QCOMPARE(shown_colour(box), QColor(Qt::red));
        QCOMPARE(shown_colour(gui.widget("starts_off")), QColor(Qt::green));
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(shown_colour(box), QColor(Qt::green));
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(gui.messages(), "pcb:OFF|pcb:ON|");
        SetOption(*gui.app, "pcb", "enabled", 0);
        QCOMPARE(shown_colour(box), QColor(Qt::blue));
        // A disabled box ignores clicks, so the state is changed directly. This reaches the fourth
        // picture, for a box that is both disabled and off.
        box->setChecked(false);
        QCOMPARE(shown_colour(box), QColor(Qt::yellow));
    }

    void label_option_relabels_controls() {
        CreateButton(*gui.app, {10, 10, 109, 39}, "OK", "OK", "Main");
        CreateTextControl(*gui.app, {10, 50, 209, 74}, "tc", "Name:", "", "Main");
        // The option is recognised by the word inside it and without regard to case: "set-Label"
        // works like "label".
        SetOption(*gui.app, "OK", "set-Label", "Fine");
        SetOption(*gui.app, "tc", "label", "Nom:");
        QCOMPARE(gui.widget<QPushButton>("OK")->text(), "Fine");
        QCOMPARE(gui.widget("tc")->findChild<QLabel*>()->text(), "Nom:");
    }

    void auto_resize_gives_the_preferred_size_and_keeps_following() {
        CreateButton(*gui.app, {10, 10, 19, 14}, "OK", "A longer label", "Main");
        auto* button = gui.widget("OK");
        // An option without any value; the button starts at 10 by 5 pixels, far too small for its
        // label, so the new size can not be right by chance.
        SetOption(*gui.app, "OK", "Auto-Resize");
        QCOMPARE(button->size(), button->sizeHint());
        WindowSet(*gui.app, "ResizeTo", 349, 219, "Main");
        // The window grows from 300 by 200 to 350 by 220. The button moves along by 50 and 20,
        // from 10,10 to 60,30, and keeps its preferred size.
        QCOMPARE(button->geometry(), QRect(QPoint(60, 30), button->sizeHint()));
    }

    void enabled_and_focus_options() {
        CreateButton(*gui.app, {10, 10, 109, 39}, "OK", "OK", "Main");
        SetOption(*gui.app, "OK", "Enabled", 0);
        QVERIFY(!gui.widget("OK")->isEnabled());
        // Any positive number tried here enables; 5 stands for values other than a plain 1.
        SetOption(*gui.app, "OK", "enabled", 5);
        QVERIFY(gui.widget("OK")->isEnabled());
        CreateTextControl(*gui.app, {10, 50, 209, 74}, "tc", "Name:", "", "Main");
        SetOption(*gui.app, "tc", "Focus", 1);
        // The window is asked for its focus widget because that answer does not depend on the
        // window being active. The text control passes the focus on to its line edit.
        QCOMPARE(gui.window->focusWidget(), gui.widget("tc")->findChild<QLineEdit*>());
        SetOption(*gui.app, "Main", "focus", 1);
        QCOMPARE(gui.window->focusWidget(), gui.main_view);
        SetOption(*gui.app, "Main", "focus", 0);
        QVERIFY(gui.window->focusWidget() != gui.main_view);
    }

    void colour_option_sets_the_background_whatever_the_option_says() {
        View(*gui.app, {0, 0, 49, 49}, "v", "Main");
        SetOption(*gui.app, "v", "anything", 255, 0, 0);
        QCOMPARE(shown_colour(gui.widget("v")), QColor(Qt::red));
        CreateButton(*gui.app, {60, 10, 109, 39}, "OK", "OK", "Main");
        // Components are held between 0 and 255, so 300 becomes 255 and -5 becomes 0. The palette
        // is compared instead of a pixel, since a push button paints its own face over the
        // background.
        SetOption(*gui.app, "OK", "colour", 0, 300, -5);
        QCOMPARE(gui.widget("OK")->palette().color(QPalette::Window), QColor(0, 255, 0));
    }

    void standard_and_layout_resizing_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QRect>("after");
        // The button is 50 by 20 pixels and the window grows by 50 and 20. "standard" adds the
        // growth to the position, "all" adds it to the size.
        QTest::newRow("standard keeps to the right and bottom") << "standard" << QRect(60, 40, 50, 20);
        QTest::newRow("all stretches") << "all" << QRect(10, 20, 100, 40);
    }
    void standard_and_layout_resizing() {
        QFETCH(QString, layout);
        QFETCH(QRect, after);
        // The layout is chosen before the button is made, so the button is created under the
        // layout being tested.
        SetLayout(*gui.app, layout.toStdString(), "Main");
        CreateButton(*gui.app, {10, 20, 59, 39}, "OK", "OK", "Main");
        WindowSet(*gui.app, "ResizeTo", 349, 219, "Main");
        QCOMPARE(gui.widget("OK")->geometry(), after);
    }

    void failures_data() {
        // The number is the index into the operations array of failures(). Both lists have to keep
        // the same order, and a new case needs an entry in each.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("parent is a control") << 0 << "\"OK\" is not of type VIEW";
        QTest::newRow("check box set on a button") << 1 << "\"OK\" is not of type CHECKBOX";
        QTest::newRow("radio set on a check box") << 2 << "\"cb\" is not of type RADIOBUTTON";
        QTest::newRow("text control set on nothing") << 3 << "\"nothing\" is not of type TEXTCONTROL";
        QTest::newRow("text control get on a button") << 4 << "\"OK\" is not of type TEXTCONTROL";
        QTest::newRow("label on a view") << 5 << "\"Main\" is not of type CONTROL";
        QTest::newRow("enabled on a view") << 6 << "\"Main\" is not of type CONTROL";
        QTest::newRow("text option other than label") << 7 << "Unknown option";
        QTest::newRow("option without value other than auto-resize") << 8 << "Unknown option";
        QTest::newRow("number option other than enabled or focus") << 9 << "Unknown option";
        QTest::newRow("auto-resize of nothing") << 10 << "View not found";
        QTest::newRow("focus of nothing") << 11 << "View not found";
        QTest::newRow("colour of nothing") << 12 << "\"nothing\" is not of type VIEW";
        QTest::newRow("check box in no view") << 13 << "\"nowhere\" is not of type VIEW";
    }
    void failures() {
        QFETCH(int, operation);
        QFETCH(QString, message);
        CreateButton(*gui.app, {10, 10, 109, 39}, "OK", "OK", "Main");
        CreateCheckBox(*gui.app, 10, 50, "cb", "Check", 0, "Main");
        VekInterface& app = *gui.app;
        // All calls are set up but only the one named by the row is run. "OK" and "cb" exist
        // beforehand, so the rows about a wrong type fail because of the type and not because the
        // name is unknown.
        const std::function<void()> operations[] = {
            [&] { CreateButton(app, {0, 0, 9, 9}, "b", "b", "OK"); },
            [&] { CheckboxSet(app, "OK", 1); },
            [&] { RadioSet(app, "cb", 1); },
            [&] { TextControl(app, "nothing", std::string("x")); },
            [&] { TextControlGet(app, "OK"); },
            [&] { SetOption(app, "Main", "label", "x"); },
            [&] { SetOption(app, "Main", "enabled", 0); },
            [&] { SetOption(app, "OK", "text", "x"); },
            [&] { SetOption(app, "OK", "resize"); },
            [&] { SetOption(app, "OK", "visible", 1); },
            [&] { SetOption(app, "nothing", "auto-resize"); },
            [&] { SetOption(app, "nothing", "focus", 1); },
            [&] { SetOption(app, "nothing", "colour", 1, 2, 3); },
            [&] { CreateCheckBox(app, 0, 0, "c", "c", 0, "nowhere"); },
        };
        QCOMPARE(failure_of(operations[operation]), message);
    }

private:
    GuiFixture gui;
};

// Supplies main() with a QApplication and runs the slots. The .moc file has to be included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
