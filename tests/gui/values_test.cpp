// Sliders, colour, spin and calendar controls, URL texts and tooltips on the offscreen platform:
// what the user's drags, clicks and keys queue for message$, what the program reads back, and the
// colours and marks as they are drawn.
#include <QCalendarWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolTip>

#include "gui/controls/option_operations.h"
#include "gui/values/slider_bar.h"
#include "gui/values/values_operations.h"
#include "gui/values/vek_calendar.h"
#include "gui/values/vek_color_control.h"
#include "gui/values/vek_url_text.h"
#include "gui_test_support.h"

namespace {

// The slider bar's middle row, across which the bar lies, and its colour at a value's place.
QColor bar_colour_at(SliderBar* bar, int value, int rows_off_middle = 0) {
    // The grab paints the bar afresh, so a colour or mark set just before shows without waiting
    // for the event loop. The column follows the value and the row counts from the middle,
    // negative above and positive below, so this suits horizontal bars only.
    QImage image = bar->grab().toImage();
    return image.pixelColor(bar->thumb_centre(value).x(), bar->height() / 2 + rows_off_middle);
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. The tests act through the program's calls by control name, then find the
// widget behind that name to send it input or inspect it.
class ValuesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so controls, values and queued messages from one
    // row can't reach the next.
    void init() {
        gui.open();
        app = gui.app.get();
        main = gui.main_view;
    }
    void cleanup() { gui.close(); }

    // A value set by the program changes the slider but queues nothing; only the user's input
    // does. The drag from 20 to 50 gives one entry with its final value. Reading the messages also
    // empties the queue, which is why the later read holds the key presses alone.
    void slider_reports_what_the_user_chose() {
        Slider(*app, {10, 10, 210, 70}, "volume", "Volume", 0, 100, "Main");
        SetSlider(*app, "volume", 20);
        QCOMPARE(SliderGet(*app, "volume"), 20);
        QCOMPARE(app->GetMessageString(), std::string());
        auto* bar = main->findChild<SliderBar*>();
        drag(bar, bar->thumb_centre(20), bar->thumb_centre(50));
        QCOMPARE(app->GetMessageString(), std::string("volume:50|"));
        QCOMPARE(SliderGet(*app, "volume"), 50);
        bar->setFocus();
        // Each key press moves the value by 1 and queues its own entry, so two presses from 50
        // read as 51 and 52, in that order.
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(app->GetMessageString(), std::string("volume:51|volume:52|"));
    }

    // Sliders and colour controls are controls: `option set` disables them, so that the user's
    // drags and clicks change nothing and report nothing, enables them again, and relabels them.
    void value_controls_take_the_control_options() {
        Slider(*app, {10, 10, 210, 70}, "volume", "Volume", 0, 100, "Main");
        ColorControl(*app, 10, 100, "highlight", "Main");
        auto* bar = main->findChild<SliderBar*>();
        auto* control = main->findChild<VekColorControl*>("highlight");
        // The same gestures run while disabled and again while enabled, so only the option can
        // account for the different outcome. Channel 1 of the colour control is green.
        auto use_both = [&] {
            drag(bar, bar->thumb_centre(0), bar->thumb_centre(50));
            QTest::mouseClick(control, Qt::LeftButton, {}, control->point_of(1, 200));
        };
        SetOption(*app, "volume", "Enabled", 0);
        SetOption(*app, "highlight", "set-enabled", 0);
        use_both();
        QCOMPARE(app->GetMessageString(), std::string());
        // The value still at 0 also matters for the second round, whose drag again starts at the
        // thumb's place for 0.
        QCOMPARE(SliderGet(*app, "volume"), 0);
        SetOption(*app, "volume", "enabled", 1);
        SetOption(*app, "highlight", "enabled", 1);
        use_both();
        // Both controls share one queue, in the order of the gestures. The colour entry carries
        // all three channels, though only green was clicked: 0, 200, 0.
        QCOMPARE(app->GetMessageString(), std::string("volume:50|highlight:0:200:0|"));
        SetOption(*app, "volume", "label", "Loudness");
        SetOption(*app, "highlight", "Label", "Highlight");
        // The slider's label is a separate QLabel, while the colour control takes its label as its
        // accessible name.
        QCOMPARE(main->findChild<QLabel*>()->text(), QString("Loudness"));
        QCOMPARE(control->accessibleName(), QString("Highlight"));
    }

    // Option words are found anywhere in the text and in any case. Only "vertical" turns the bar;
    // "triangle" leaves the orientation alone.
    void slider_options_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("plain") << "" << false;
        QTest::newRow("vertical") << "Vertical" << true;
        QTest::newRow("both words") << "triangle, vertical" << true;
        QTest::newRow("triangle") << "TRIANGLE" << false;
    }
    void slider_options() {
        QFETCH(QString, option);
        QFETCH(bool, vertical);
        // The area is taller than wide in every row, yet the plain slider stays horizontal, so the
        // shape doesn't decide the orientation. A new slider starts at its minimum, here -5 and
        // not 0.
        Slider(*app, {10, 10, 110, 200}, "s", "", -5, 5, option.toStdString(), "Main");
        auto* bar = main->findChild<SliderBar*>();
        QCOMPARE(bar->orientation(), vertical ? Qt::Vertical : Qt::Horizontal);
        QCOMPARE(bar->minimum(), -5);
        QCOMPARE(SliderGet(*app, "s"), -5);
    }

    // Marks stand 3 to 7 pixels beyond the bar's edges, which lie 3 pixels off its middle.
    void hash_marks_data() {
        // The two flags tell on which side marks are expected. On a horizontal bar "left" counts
        // as above, and a word that names no side gives marks on both.
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("above");
        QTest::addColumn<bool>("below");
        QTest::newRow("anything means both") << "around" << true << true;
        QTest::newRow("bottom") << "bottom" << false << true;
        QTest::newRow("left") << "left" << true << false;
        QTest::newRow("later word wins") << "top bottom" << false << true;
        QTest::newRow("none") << "None" << false << false;
    }
    void hash_marks() {
        QFETCH(QString, location);
        QFETCH(bool, above);
        QFETCH(bool, below);
        Slider(*app, {10, 10, 210, 70}, "s", "", 0, 100, "Main");
        // Puts the thumb in the middle, away from the places probed at 0, 5 and 100.
        SetSlider(*app, "s", 50);
        // Eleven marks over 0 to 100 stand 10 apart with one at each end, so 0 and 100 carry marks
        // and 5 lies between two of them. The marks cover rows 6 to 10 off the middle, which is
        // why -8 and 10 hit them.
        SetSlider(*app, "s", location.toStdString(), 11);
        auto* bar = main->findChild<SliderBar*>();
        QColor mark = bar->palette().color(QPalette::WindowText);
        QCOMPARE(bar_colour_at(bar, 0, -8) == mark, above);
        QCOMPARE(bar_colour_at(bar, 100, 10) == mark, below);
        QVERIFY(bar_colour_at(bar, 5, 10) != mark);
    }

    // Asked for more marks than the bar has pixels, the slider draws one on every pixel, as for
    // exactly that many, instead of painting each of them.
    void hash_marks_beyond_the_pixels() {
        Slider(*app, {10, 10, 210, 70}, "s", "", 0, 100, "Main");
        auto* bar = main->findChild<SliderBar*>();
        // Both end pixels count, hence the 1 added: centres at 10 and 190 would give 181 pixels.
        int pixels = std::abs(bar->thumb_centre(100).x() - bar->thumb_centre(0).x()) + 1;
        SetSlider(*app, "s", "bottom", pixels);
        QImage every_pixel = bar->grab().toImage();
        SetSlider(*app, "s", "bottom", 1000000000);
        QCOMPARE(bar->grab().toImage(), every_pixel);
        // Half as many marks must look different; otherwise the equality above would also hold for
        // a bar that drew no marks at all.
        SetSlider(*app, "s", "bottom", pixels / 2);
        QVERIFY(bar->grab().toImage() != every_pixel);
    }

    // "fillcolor" colours the whole bar; any other option fills it up to the thumb.
    void slider_colours() {
        Slider(*app, {10, 10, 210, 70}, "s", "", 0, 100, "Main");
        // With the thumb at 50, the probe at 20 lies in the filled part and the one at 80 beyond
        // it.
        SetSlider(*app, "s", 50);
        auto* bar = main->findChild<SliderBar*>();
        SetSlider(*app, "s", "FillColor", 255, 0, 0);
        QCOMPARE(bar_colour_at(bar, 20), QColor(255, 0, 0));
        QCOMPARE(bar_colour_at(bar, 80), QColor(255, 0, 0));
        // Blue 300 is cut to 255. The bar colour covers only the part up to the thumb, so the
        // earlier red still shows at 80.
        SetSlider(*app, "s", "barcolor", 0, 0, 300);
        QCOMPARE(bar_colour_at(bar, 20), QColor(0, 0, 255));
        QCOMPARE(bar_colour_at(bar, 80), QColor(255, 0, 0));
    }

    void colour_control_reports_the_picked_colour() {
        ColorControl(*app, 10, 10, "cc", "Main");
        ColorControl(*app, "cc", 10, 20, 30);
        QCOMPARE(ColorControlGet(*app, "cc", "Green"), 20);
        // A text naming two channels reads the later one, here blue with 30.
        QCOMPARE(ColorControlGet(*app, "cc", "red and blue"), 30);
        auto* control = main->findChild<VekColorControl*>("cc");
        // A click sets only the channel it lands on: green becomes 128, while red 10 and blue 30
        // stay.
        QTest::mouseClick(control, Qt::LeftButton, {}, control->point_of(1, 128));
        QCOMPARE(app->GetMessageString(), std::string("cc:10:128:30|"));
        // The drag ends 40 pixels past the end of the red channel. The value stops at 255, and the
        // whole drag queues a single entry.
        drag(control, control->point_of(0, 100), control->point_of(0, 255) + QPoint(40, 0));
        QCOMPARE(app->GetMessageString(), std::string("cc:255:128:30|"));
        QCOMPARE(control->grab().toImage().pixelColor(20, 20), QColor(255, 128, 30));
        // The program's own values are limited as well, 300 to 255 and -4 to 0, and queue no
        // message.
        ColorControl(*app, "cc", 300, -4, 255);
        QCOMPARE(ColorControlGet(*app, "cc", "RED"), 255);
        QCOMPARE(ColorControlGet(*app, "cc", "green"), 0);
        QCOMPARE(app->GetMessageString(), std::string());
    }

    void spin_control_keeps_its_limits_and_reports_nothing() {
        SpinControl(*app, 10, 10, "count", "Count", 0, 10, 3, "Main");
        SpinControl(*app, 10, 50, "below zero", "", -5, 5, 1, "Main");
        QCOMPARE(SpinControlGet(*app, "below zero"), -5);
        SpinControl(*app, "count", 4);
        QCOMPARE(SpinControlGet(*app, "count"), 4);
        // The lookup gives no name, so it relies on "count" having been created before the other
        // spin control.
        auto* field = main->findChild<QSpinBox*>();
        // One key press adds the control's step of 3, taking 4 to 7.
        QTest::keyClick(field, Qt::Key_Up);
        QCOMPARE(SpinControlGet(*app, "count"), 7);
        // A value beyond the range is not refused but moved to the nearest limit, 10.
        SpinControl(*app, "count", 99);
        QCOMPARE(SpinControlGet(*app, "count"), 10);
        QCOMPARE(app->GetMessageString(), std::string());
    }

    // The format gives the order of day and month and, optionally, the divider, which is a dot by
    // default. When read, "07/08x2001" passes despite its odd dividers; when shown, the format's
    // own divider and padded numbers are used.
    void calendar_dates_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QDate>("day");
        QTest::newRow("month first with slashes") << "MD/" << "12/24/2024" << "12/24/2024" << QDate(2024, 12, 24);
        QTest::newRow("day first with the default divider") << "DM" << "24.12.2024" << "24.12.2024" << QDate(2024, 12, 24);
        QTest::newRow("dashes, any case") << "md-" << "03-05-1999" << "03-05-1999" << QDate(1999, 3, 5);
        QTest::newRow("dividers are not read") << "DM." << "07/08x2001" << "07.08.2001" << QDate(2001, 8, 7);
        QTest::newRow("short numbers") << "DM" << "1 .2 .0999" << "01.02.0999" << QDate(999, 2, 1);
    }
    void calendar_dates() {
        QFETCH(QString, format);
        QFETCH(QString, date);
        QFETCH(QString, shown);
        QFETCH(QDate, day);
        // The arguments choose the call: with a position it creates the calendar, with a name
        // alone it reads the date, and with a name and a text it sets the date.
        Calendar(*app, 10, 10, "cal", format.toStdString(), date.toStdString(), "Main");
        QCOMPARE(QString::fromStdString(Calendar(*app, "cal")), shown);
        QCOMPARE(main->findChild<VekCalendar*>("cal")->date(), day);
        // This is no date in either order, as February has no 31st and there is no month 31. The
        // calendar keeps the date it had.
        Calendar(*app, "cal", "31.02.2024");
        QCOMPARE(QString::fromStdString(Calendar(*app, "cal")), shown);
    }

    void calendar_popup_picks_a_day() {
        Calendar(*app, 10, 10, "cal", "DM", "24.12.2024", "Main");
        auto* calendar = main->findChild<VekCalendar*>("cal");
        QVERIFY(calendar->calendarPopup());
        // Six pixels from the right edge, the click lands on the button that opens the popup.
        QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(calendar->width() - 6, calendar->height() / 2));
        QCalendarWidget* month = calendar->calendarWidget();
        QTRY_VERIFY(month->isVisible());
        // Keys must go to the child of the popup that holds the focus. Right moves from the 24th
        // to the 25th, and Return takes that day and closes the popup.
        QWidget* days = month->focusWidget();
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Return);
        QTRY_VERIFY(!month->isVisible());
        QCOMPARE(Calendar(*app, "cal"), std::string("25.12.2024"));
        QCOMPARE(app->GetMessageString(), std::string());
    }

    void url_text_opens_its_link_in_its_colours() {
        TextURL(*app, 10, 10, "home", "Home page", "https://example.org/start", "Main");
        auto* text = main->findChild<VekUrlText*>("home");
        QCOMPARE(text->text(), QString("Home page"));
        // The spy records only what is emitted after it is made, so it has to come before the
        // click.
        QSignalSpy opened(text, &VekUrlText::link_opened);
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toUrl(), QUrl("https://example.org/start"));
        QCOMPARE(app->GetMessageString(), std::string());

        TextURL(*app, "home", "Label", 0, 128, 0);
        TextURL(*app, "home", "mouse-over", 1, 2, 3);
        TextURL(*app, "home", "click", 4, 5, 6);
        TextURL(*app, "home", "shadow", 7, 8, 9);
        // The shadow colour was set last, yet the text keeps its label colour, so the two are held
        // apart.
        QCOMPARE(text->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        // Sent directly, the event puts the text in its hover state at once, with no real pointer
        // needed.
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QApplication::sendEvent(text, &enter);
        QCOMPARE(text->palette().color(QPalette::WindowText), QColor(1, 2, 3));
        QVERIFY(text->font().underline());
        // A press without a release keeps the button down, so the click colour can be read, and it
        // takes precedence over the hover colour.
        QTest::mousePress(text, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(text->palette().color(QPalette::WindowText), QColor(4, 5, 6));
    }

    void tooltips_on_views_and_controls() {
        SpinControl(*app, 10, 10, "count", "Count", 0, 10, 1, "Main");
        ToolTips(*app, "count", "How many");
        QWidget* count = main->findChild<QWidget*>("count");
        // Sending the help event directly skips the delay that a resting pointer would need before
        // its tooltip.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), count->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(count, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("How many"));
        ToolTips(*app, "count", "");
        QCOMPARE(count->toolTip(), QString());
        ToolTips(*app, "Main", "The window");
        QCOMPARE(main->toolTip(), QString("The window"));

        // These colours go to the palette that all tooltips share. Blue 300 is cut to 255, and
        // "Border" is accepted but changes neither the background nor the text colour.
        ToolTipsColor(*app, "BGColor", 255, 255, 0);
        ToolTipsColor(*app, "TextColor", 0, 0, 300);
        ToolTipsColor(*app, "Border", 1, 1, 1);
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 0));
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), QColor(0, 0, 255));
    }

    // The rows stand in the same order as the calls in the test below, so a new case needs its row
    // and its call at the same place in both lists.
    void failures_name_what_went_wrong_data() {
        failure_rows({
            {"no slider", "\"Main\" is not of type SLIDER"},
            {"no colour channel", "Unknown option"},
            {"no spin control", "\"nothing\" is not of type SPINCONTROL"},
            {"no calendar", "\"cc\" is not of type CALENDAR"},
            {"no URL text", "\"cc\" is not of type TEXTURL"},
            {"tooltip for nothing", "\"nothing\" is not of type VIEW"},
            {"parent that is no view", "\"cc\" is not of type VIEW"},
            {"no colour control", "\"Main\" is not of type COLORCONTROL"},
        });
    }
    void failures_name_what_went_wrong() {
        // Gives the calls an existing control of the wrong type. A name that doesn't exist at all
        // gets the same kind of message, as "nothing" shows.
        ColorControl(*app, 10, 10, "cc", "Main");
        check_failure({
            [&] { SliderGet(*app, "Main"); },
            [&] { ColorControlGet(*app, "cc", "purple"); },
            [&] { SpinControl(*app, "nothing", 1); },
            [&] { Calendar(*app, "cc", "01.01.2000"); },
            [&] { TextURL(*app, "cc", "label", 1, 2, 3); },
            [&] { ToolTips(*app, "nothing", "text"); },
            [&] { Slider(*app, {0, 0, 100, 40}, "s", "", 0, 1, "cc"); },
            [&] { ColorControl(*app, "Main", 1, 2, 3); },
        });
    }

private:
    GuiFixture gui;
    // Borrowed from the fixture, which owns the application object; init() sets both pointers anew
    // for each test.
    VekInterface* app = nullptr;
    VekView* main = nullptr;
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ValuesTest)
#include "values_test.moc"
