/*
 * Carries out the program's statements and functions for sliders, colour controls, spin controls,
 * calendars, URL texts and tool tips. A creating call builds the control, places it in its parent
 * and registers it under its id with add_control; later calls reach it by that id and its type
 * through find_control and use the result at once, so creation has to come first. What a user
 * picks on a slider or colour control goes back to the program as a queued text that starts with
 * the id and ends with a bar. The table at the end ties the operations to their codes.
 */
#include "gui/values/values_operations.h"

#include <QToolTip>
#include <algorithm>

#include "gui/api/option_words.h"
#include "gui/app/control_events.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/program_colour.h"
#include "gui/app/texts.h"
#include "gui/app/vek_interface.h"
#include "gui/controls/control_family.h"
#include "gui/values/vek_calendar.h"
#include "gui/values/vek_color_control.h"
#include "gui/values/vek_slider.h"
#include "gui/values/vek_spin_control.h"
#include "gui/values/vek_url_text.h"
#include "gui/windows/resizing_mode.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/vek_window.h"

namespace {

// Controls made at a point take the size they need.
QPoint point_of(double x, double y) {
    // The narrowing to float comes before to_coordinate, so digits a float can not hold are gone
    // by then: 16777217 arrives as 16777216.
    return QPoint(to_coordinate(static_cast<float>(x)), to_coordinate(static_cast<float>(y)));
}

// Puts a control made at a point into its parent, where it follows the window's layout or, while
// that is standard, the parent's right and bottom edges.
template <typename Control>
Control* placed(VekInterface& app, Control* control, double x, double y, const std::string& id, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    control->move(point_of(x, y));
    app.add_control(control, id, at, resizing::view_default);
    // Handed back with its own type, so that a caller can go on setting up the control once it is
    // in its parent.
    return control;
}

}  // namespace

void Slider(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label, int minimum,
            int maximum, const std::string& option, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* slider = new VekSlider(label, minimum, maximum, has_word(option, "vertical"), has_word(option, "triangle"));
    slider->setGeometry(at.fitted(to_qrect(frame)));
    mark_as_control(slider);
    // The slider is the context object, so the connection ends with it, and the lambda keeps its
    // own copy of the id. A slider "volume" let go at 42 queues "volume:42|".
    QObject::connect(slider->bar(), &SliderBar::value_chosen, slider,
                     [slider, id](int value) { queue_event(slider, id + ":" + std::to_string(value) + "|"); });
    app.add_control(slider, id, at, resizing::view_default);
}

void Slider(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label, int minimum,
            int maximum, const std::string& parent) {
    // The extra option argument selects the longer overload; without it this call would match the
    // present function and recurse without end.
    Slider(app, frame, id, label, minimum, maximum, std::string(), parent);
}

void SetSlider(VekInterface& app, const std::string& id, const std::string& minimum_label,
               const std::string& maximum_label) {
    app.find_control<VekSlider>(id, "SLIDER")->set_limit_labels(minimum_label, maximum_label);
}

void SetSlider(VekInterface& app, const std::string& id, const std::string& location, int count) {
    auto* slider = app.find_control<VekSlider>(id, "SLIDER");
    // Each word found replaces what an earlier one chose.
    SliderBar::HashMarks where = SliderBar::HashMarks::both;
    // The tests run in a fixed order, whatever the order of the words in the text: "top none"
    // still gives marks at the top, because none is tested first. Left and top share one value,
    // the side before the bar, and right and bottom the other; a location with none of these words
    // keeps both sides.
    if (has_word(location, "none")) where = SliderBar::HashMarks::none;
    if (has_word(location, "left")) where = SliderBar::HashMarks::top_left;
    if (has_word(location, "right")) where = SliderBar::HashMarks::bottom_right;
    if (has_word(location, "top")) where = SliderBar::HashMarks::top_left;
    if (has_word(location, "bottom")) where = SliderBar::HashMarks::bottom_right;
    slider->bar()->set_hash_marks(where, count);
}

void SetSlider(VekInterface& app, const std::string& id, const std::string& option, int red, int green, int blue) {
    // SliderBar has no way to take a fill colour back, so once the second branch has run the bar
    // stays filled up to the thumb and later calls can only change the colour.
    SliderBar* bar = app.find_control<VekSlider>(id, "SLIDER")->bar();
    // Only an option that starts with the word names the bar itself; any other fills it up to the thumb.
    if (has_word(option.substr(0, std::string_view("fillcolor").size()), "fillcolor"))
        bar->set_bar_colour(program_colour(red, green, blue));
    else
        bar->set_fill_colour(program_colour(red, green, blue));
}

void SetSlider(VekInterface& app, const std::string& id, int value) {
    // set_value clamps to the slider's range and emits no value_chosen, so this queues no event.
    app.find_control<VekSlider>(id, "SLIDER")->bar()->set_value(value);
}

// While Qt's tracking is on, this follows the thumb during a drag, ahead of the event, which is
// queued only when the thumb is let go.
int SliderGet(VekInterface& app, const std::string& id) { return app.find_control<VekSlider>(id, "SLIDER")->bar()->value(); }

void ColorControl(VekInterface& app, double x, double y, const std::string& id, const std::string& parent) {
    auto* control = placed(app, new VekColorControl, x, y, id, parent);
    mark_as_control(control);
    QObject::connect(control, &VekColorControl::colour_chosen, control, [control, id](const QColor& colour) {
        // The channels go out in the order red, green, blue, each from 0 to 255: a control "paint"
        // set to pure red queues "paint:255:0:0|".
        queue_event(control, id + ":" + std::to_string(colour.red()) + ":" + std::to_string(colour.green()) + ":" +
                                 std::to_string(colour.blue()) + "|");
    });
}

void ColorControl(VekInterface& app, const std::string& id, int red, int green, int blue) {
    app.find_control<VekColorControl>(id, "COLORCONTROL")->set_colour(red, green, blue);
}

int ColorControlGet(VekInterface& app, const std::string& id, const std::string& option) {
    QColor colour = app.find_control<VekColorControl>(id, "COLORCONTROL")->colour();
    // The last channel named wins.
    int channel = -1;
    if (has_word(option, "Red")) channel = colour.red();
    if (has_word(option, "Green")) channel = colour.green();
    if (has_word(option, "Blue")) channel = colour.blue();
    // A channel lies between 0 and 255, so -1 can only mean that no word matched; a channel that
    // is 0 does not end up here.
    if (channel < 0) VekInterface::ErrorGen("Unknown option");
    return channel;
}

void SpinControl(VekInterface& app, double x, double y, const std::string& id, const std::string& label, int minimum,
                 int maximum, int step, const std::string& parent) {
    auto* spin = placed(app, new VekSpinControl(label, minimum, maximum, step), x, y, id, parent);
    // It shows its parent's view colour around the field.
    QPalette colours = spin->palette();
    // The parent's colour can be read only after placed has put the control there, since
    // parentWidget() is used without a null test. Changing a copy of the palette leaves the
    // control's other colours as they were.
    colours.setColor(QPalette::Window, spin->parentWidget()->palette().color(QPalette::Window));
    spin->setPalette(colours);
}

void SpinControl(VekInterface& app, const std::string& id, int value) {
    app.find_control<VekSpinControl>(id, "SPINCONTROL")->set_value(value);
}

int SpinControlGet(VekInterface& app, const std::string& id) {
    return app.find_control<VekSpinControl>(id, "SPINCONTROL")->value();
}

void Calendar(VekInterface& app, double x, double y, const std::string& id, const std::string& format,
              const std::string& date, const std::string& parent) {
    // The format is given to the constructor and the date follows as text, so the calendar already
    // has its format when the date reaches it.
    placed(app, new VekCalendar(format), x, y, id, parent)->set_date_text(date);
}

std::string Calendar(VekInterface& app, const std::string& id) {
    return app.find_control<VekCalendar>(id, "CALENDAR")->date_text();
}

void Calendar(VekInterface& app, const std::string& id, const std::string& date) {
    app.find_control<VekCalendar>(id, "CALENDAR")->set_date_text(date);
}

void TextURL(VekInterface& app, double x, double y, const std::string& id, const std::string& label,
             const std::string& url, const std::string& parent) {
    placed(app, new VekUrlText(label, url), x, y, id, parent);
}

void TextURL(VekInterface& app, const std::string& id, const std::string& option, int red, int green, int blue) {
    auto* text = app.find_control<VekUrlText>(id, "TEXTURL");
    QColor colour = program_colour(red, green, blue);
    // The last word found wins; an option with none of them changes nothing.
    void (VekUrlText::*set)(const QColor&) = nullptr;
    if (has_word(option, "label")) set = &VekUrlText::set_normal_colour;
    if (has_word(option, "click")) set = &VekUrlText::set_click_colour;
    if (has_word(option, "mouse-over")) set = &VekUrlText::set_hover_colour;
    // The words only choose which setter to run, and it runs once at the end: "label click"
    // changes the click colour and leaves the normal one alone.
    if (set) (text->*set)(colour);
}

void ToolTips(VekInterface& app, const std::string& id, const std::string& text) {
    // The first window, in the order of its registered views, that holds a view or control of
    // that name.
    for (const VekList::Entry& entry : app.registry().entries()) {
        auto* view = qobject_cast<VekView*>(entry.view.data());
        // qobject_cast gives null for a null pointer as well as for a wrong type, so the first
        // test covers both. A window with several registered views is searched again for each of
        // them, which finds nothing new and changes nothing.
        if (!view || !qobject_cast<VekWindow*>(view->window())) continue;
        // The window itself is no view, though it bears its main view's name.
        for (QWidget* content : view->window()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (QWidget* named = VekInterface::find_named(content, id)) {
                named->setToolTip(shown_text(text));
                return;
            }
        }
    }
    // Reached only when no window held the name, since a match returns from inside the loops.
    VekInterface::Error(id, "VIEW");
}

// Here the first match wins, unlike the other colour options: a text with both words changes the
// background alone. The palette belongs to all tool tips of the application, so it is copied,
// changed in one role and set again, which keeps the other role's colour.
void ToolTipsColor(VekInterface&, const std::string& option, int red, int green, int blue) {
    QPalette colours = QToolTip::palette();
    if (has_word(option, "BGColor")) colours.setColor(QPalette::ToolTipBase, program_colour(red, green, blue));
    else if (has_word(option, "TextColor")) colours.setColor(QPalette::ToolTipText, program_colour(red, green, blue));
    else return;
    QToolTip::setPalette(colours);
}

// An overloaded name such as SetSlider has one row for each form, so the code and not the name
// tells the forms apart. Operations that return a value stand under GUI_FUNCTION and the void ones
// under GUI_STATEMENT; Calendar appears under both.
const GuiHandler values_handlers[] = {
    GUI_STATEMENT(cSLIDER1, Slider),
    GUI_STATEMENT(cSLIDER2, Slider),
    GUI_STATEMENT(cSLIDER3, SetSlider),
    GUI_STATEMENT(cSLIDER4, SetSlider),
    GUI_STATEMENT(cSLIDER5, SetSlider),
    GUI_STATEMENT(cSLIDER6, SetSlider),
    GUI_FUNCTION(fSLIDER_GET, SliderGet),
    GUI_STATEMENT(cCOLORCONTROL1, ColorControl),
    GUI_STATEMENT(cCOLORCONTROL2, ColorControl),
    GUI_FUNCTION(fCOLORCONTROL_GET, ColorControlGet),
    GUI_STATEMENT(cSPINCONTROL1, SpinControl),
    GUI_STATEMENT(cSPINCONTROL2, SpinControl),
    GUI_FUNCTION(fSPINCONTROL_GET, SpinControlGet),
    GUI_STATEMENT(cCALENDAR1, Calendar),
    GUI_STATEMENT(cCALENDAR3, Calendar),
    GUI_FUNCTION(fCALENDAR_GET, Calendar),
    GUI_STATEMENT(cTEXTURL1, TextURL),
    GUI_STATEMENT(cTEXTURL2, TextURL),
    GUI_STATEMENT(cTOOLTIP, ToolTips),
    GUI_STATEMENT(cTOOLTIPCOLOR, ToolTipsColor),
};
VEK_REGISTER_GUI_HANDLERS(values_handlers);
