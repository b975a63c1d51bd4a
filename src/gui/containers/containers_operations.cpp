/*
 * Carries out the program's statements for box, tab, split, stack and scroll views. The statements
 * that make a container find the parent, fit the frame to it, build the widget and hand it to the
 * app as a control; later statements find it again by identifier and type. The drawing views
 * inside are registered under names of their own, so that the program can draw in them. Scrollbar
 * differs: it wraps a view that already exists, and the bar statements then serve both such
 * wrappers and the scroll_list of a control.
 */
#include "gui/containers/containers_operations.h"

#include <QScrollBar>

#include "builtins/integers.h"
#include "gui/api/option_words.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/positions.h"
#include "gui/app/vek_interface.h"
#include "gui/containers/box_frame.h"
#include "gui/containers/scroll_list.h"
#include "gui/containers/split_pane.h"
#include "gui/containers/vek_scroll_view.h"
#include "gui/containers/vek_stack_view.h"
#include "gui/containers/vek_tab_view.h"
#include "gui/windows/resize_follower.h"
#include "gui/windows/resizing_mode.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/vek_window.h"

namespace {

// Stacks hold at most this many layers.
constexpr int most_layers = 999;
// A horizontal bar starts this far above the middle of the split view.
constexpr int split_bar_room = 10;

// A new drawing view that the program can name.
VekView* registered_view(VekInterface& app, const std::string& name) {
    // The view starts without a parent, so the caller must put it into a container, as the tab,
    // split and stack statements do.
    auto* view = new VekView(name, nullptr);
    app.registry().AddView(name, view);
    return view;
}

// The scroll view of that identifier: one that `scrollbar` put around a view, or the scroll_list
// of a list, tree or editor.
const QAbstractScrollArea& scroll_view(VekInterface& app, const std::string& id) {
    // Both kinds of widget answer to the same statements, so the search accepts either instead of
    // a single type.
    auto scrolls = [](QWidget* view) { return qobject_cast<VekScrollView*>(view) || qobject_cast<ScrollList*>(view); };
    QWidget* found = app.find_control(id, "SCROLLBAR", scrolls);
    if (auto* list = qobject_cast<ScrollList*>(found)) return *list->scrolled();
    // The cast rests on the test given to find_control: what passes it and is no ScrollList is a
    // VekScrollView.
    return *static_cast<VekScrollView*>(found);
}

// The bar that an option names: "Horizontal" wins over "Vertical".
QScrollBar* named_bar(const QAbstractScrollArea& scroll_view, const std::string& option) {
    Qt::Orientation direction;
    // After this chain direction is set only in the first two cases, so the last one relies on
    // ErrorGen not returning.
    if (has_word(option, "Horizontal")) direction = Qt::Horizontal;
    else if (has_word(option, "Vertical")) direction = Qt::Vertical;
    else VekInterface::ErrorGen("Unknown option");
    QScrollBar* bar = shown_bar(scroll_view, direction);
    // The option was understood, but the view was made without a bar in that direction.
    if (!bar) VekInterface::ErrorGen("SCROLLBAR is not valid!");
    return bar;
}

}  // namespace

void BoxView(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label, int border,
             const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* box = new BoxFrame(BoxFrame::border_of(border));
    box->setGeometry(at.fitted(to_qrect(frame)));
    // Size and label must both be set before inner_place is asked, since it computes from the
    // box's width and height and from the label's height.
    box->set_label(label);
    auto* inner = new VekView(id, box);
    inner->setGeometry(box->inner_place());
    int layout = at.window->layout();
    // The inner view follows the window's layout, with view_default in place of the standard one.
    // The box itself gets view_default below in either case.
    ResizeFollower::attach(inner, layout == resizing::standard ? resizing::view_default : layout);
    // The box is added under the shared name "bbox"; the program's identifier belongs to the inner
    // view, which is where it draws.
    app.add_control(box, "bbox", at, resizing::view_default);
    app.registry().AddView(id, inner);
}

void Tab(VekInterface& app, const Rect& frame, const std::string& id, const std::string&, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* tabs = new VekTabView(id);
    tabs->setGeometry(at.fitted(to_qrect(frame)));
    app.add_control(tabs, id, at, resizing::follow_all);
}

void TabAdd(VekInterface& app, const std::string& id, const std::string& label) {
    auto* tabs = app.find_control<VekTabView>(id, "TABVIEW");
    // The tab view chooses the new page's name, and the page is registered under it before it is
    // added.
    tabs->add_page(registered_view(app, tabs->next_page_name()), label);
}

void TabSet(VekInterface& app, const std::string& id, int number) {
    app.find_control<VekTabView>(id, "TABVIEW")->select(counted_from_zero(number));
}

void TabDel(VekInterface& app, const std::string& id, int number) {
    auto* tabs = app.find_control<VekTabView>(id, "TABVIEW");
    // A number with no tab is ignored without an error; with 2 tabs, 0 and 3 change nothing.
    if (number < 1 || number > tabs->count()) return;
    // The page must be fetched before removeTab, because afterwards the same index means the next
    // page or none.
    QWidget* page = tabs->widget(counted_from_zero(number));
    tabs->removeTab(counted_from_zero(number));
    app.remove_view(page);
}

int TabViewGet(VekInterface& app, const std::string& id) {
    // Changes the index back to the program's count, so the first tab gives 1.
    return app.find_control<VekTabView>(id, "TABVIEW")->selection() + 1;
}

void SplitView(VekInterface& app, const Rect& frame, const std::string& id, int orientation, int style,
               const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    bool vertical_bar = orientation > 0;
    auto* pane = new SplitPane(vertical_bar, style != 0);
    pane->setGeometry(at.fitted(to_qrect(frame)));
    // The pane must have its geometry by now, since the bar's place is half its extent along the
    // split. An extent of 200 puts a vertical bar at 100 and a horizontal one at 90.
    int half = (vertical_bar ? to_extent(pane->width()) : to_extent(pane->height())) / 2;
    pane->set_parts(registered_view(app, id + "1"), registered_view(app, id + "2"),
                    vertical_bar ? half : half - split_bar_room);
    app.add_control(pane, id, at, resizing::follow_all);
}

// This form moves the bar, and the one with two numbers sets the smallest sizes; each accepts only
// its own option word.
void SplitView(VekInterface& app, const std::string& id, const std::string& option, double position) {
    auto* pane = app.find_control<SplitPane>(id, "SPLITVIEW");
    if (!has_word(option, "Divider")) VekInterface::ErrorGen("Unknown option");
    pane->set_bar_position(to_int32(position));
}

void SplitView(VekInterface& app, const std::string& id, const std::string& option, double first, double second) {
    auto* pane = app.find_control<SplitPane>(id, "SPLITVIEW");
    if (!has_word(option, "MinimumSizes")) VekInterface::ErrorGen("Unknown option");
    pane->set_minimum_sizes(to_int32(first), to_int32(second));
}

int SplitViewGet(VekInterface& app, const std::string& id, const std::string& option) {
    auto* pane = app.find_control<SplitPane>(id, "SPLITVIEW");
    if (!has_word(option, "Divider")) VekInterface::ErrorGen("Unknown option");
    return pane->bar_position();
}

void StackViews(VekInterface& app, const Rect& frame, const std::string& id, int layers, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    // Tested before the stack is made, so a refused statement leaves no views registered: 999
    // layers pass, 1000 do not.
    if (layers > most_layers) VekInterface::ErrorGen("Too many views!");
    auto* stack = new VekStackView(id, layers);
    stack->setGeometry(at.fitted(to_qrect(frame)));
    // The loop goes by the stack's own number of layers. Places count from 0 but names from 1, so
    // place 0 gets the name of layer 1.
    for (int index = 0; index < stack->layers(); ++index)
        stack->set_layer(index, registered_view(app, stack->layer_name(index + 1)));
    app.add_control(stack, id, at, resizing::follow_all);
}

void StackViews(VekInterface& app, const std::string& id, int number) {
    // A number with no layer leaves the shown layer as it is.
    app.find_control<VekStackView>(id, "STACKVIEW")->select(counted_from_zero(number));
}

int StackViewGet(VekInterface& app, const std::string& id) {
    return app.find_control<VekStackView>(id, "STACKVIEW")->current() + 1;
}

void Scrollbar(VekInterface& app, const std::string& id, int type, const std::string& view) {
    if (type == 0) VekInterface::ErrorGen("Unknown option");
    // Type 1 gives a vertical bar, 2 a horizontal one and 3 both; from 4 on there is only the
    // horizontal one.
    bool vertical = type == 1 || type == 3, horizontal = type >= 2;
    // The view must lie directly in a registered view, which the scroll view then takes its place in.
    for (const VekList::Entry& entry : app.registry().entries()) {
        // An entry whose view is gone or is no VekView gives null here and is passed over, as is a
        // view outside a VekWindow.
        auto* holder = qobject_cast<VekView*>(entry.view.data());
        if (!holder || !qobject_cast<VekWindow*>(holder->window())) continue;
        QWidget* target = VekInterface::find_named(holder, view);
        // A match deeper down does not count. A control inside a scroll_list has that frame as its
        // parent, so it does not get a second pair of bars.
        if (!target || target->parentWidget() != holder) continue;
        // The constructor takes the target out of the holder, and add_control then puts the scroll
        // view there instead. The search ends with this first match, so a view of the same name in
        // a later holder stays untouched.
        auto* scroll_view = new VekScrollView(target, vertical, horizontal);
        app.add_control(scroll_view, id, {holder, app.window_of(holder)}, resizing::view_default);
        return;
    }
    VekInterface::Error(view, "VIEW");
}

void ScrollbarSet(VekInterface& app, const std::string& id, const std::string& option, double value) {
    // Qt keeps the value within the bar's range: with a range of 0 to 1000, 1500 becomes 1000.
    named_bar(scroll_view(app, id), option)->setValue(to_int32(value));
}

void ScrollbarSet(VekInterface& app, const std::string& id, const std::string& option, double first, double second) {
    QScrollBar* bar = named_bar(scroll_view(app, id), option);
    // The option needs two words, a direction for named_bar and "Steps" or "Range" here; with both
    // of these, "Steps" wins.
    if (has_word(option, "Steps")) {
        bar->setSingleStep(to_int32(first));
        bar->setPageStep(to_int32(second));
    } else if (has_word(option, "Range")) {
        // Qt also pulls the current value into the new range. In a VekScrollView a changed range
        // resizes the target as well, through rangeChanged.
        bar->setRange(to_int32(first), to_int32(second));
    } else {
        VekInterface::ErrorGen("Unknown option");
    }
}

int ScrollbarGet(VekInterface& app, const std::string& id, const std::string& option) {
    return named_bar(scroll_view(app, id), option)->value();
}

// SplitView, StackViews and ScrollbarSet stand under several numbered statements, one for each
// overload, so a new overload needs an entry of its own.
const GuiHandler containers_handlers[] = {
    GUI_STATEMENT(cBOXVIEW, BoxView),
    GUI_STATEMENT(cTAB, Tab),
    GUI_STATEMENT(cTABADD, TabAdd),
    GUI_STATEMENT(cTABSET, TabSet),
    GUI_STATEMENT(cTABDEL, TabDel),
    GUI_FUNCTION(fTABVIEW_GET, TabViewGet),
    GUI_STATEMENT(cSPLITVIEW1, SplitView),
    GUI_STATEMENT(cSPLITVIEW2, SplitView),
    GUI_STATEMENT(cSPLITVIEW3, SplitView),
    GUI_FUNCTION(fSPLITVIEW_GET, SplitViewGet),
    GUI_STATEMENT(cSTACKVIEW1, StackViews),
    GUI_STATEMENT(cSTACKVIEW2, StackViews),
    GUI_FUNCTION(fSTACKVIEW_GET, StackViewGet),
    GUI_STATEMENT(cSCROLLBAR, Scrollbar),
    GUI_STATEMENT(cSCROLLBARSET1, ScrollbarSet),
    GUI_STATEMENT(cSCROLLBARSET2, ScrollbarSet),
    GUI_FUNCTION(fSCROLLBAR_GET, ScrollbarGet),
};
VEK_REGISTER_GUI_HANDLERS(containers_handlers);
