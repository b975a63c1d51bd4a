/*
 * Changes the label, size, enabled state, focus or background of a widget that already exists,
 * with one SetOption overload for each set of argument types. The label, auto-resize and enabled
 * or focus overloads check the option word before they look up the target, so a wrong word is
 * reported first.
 */
#include "gui/controls/option_operations.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "gui/api/option_words.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/program_colour.h"
#include "gui/app/texts.h"
#include "gui/app/vek_interface.h"
#include "gui/containers/vek_tab_view.h"
#include "gui/controls/control_family.h"
#include "gui/drawing/text_label.h"
#include "gui/windows/resize_follower.h"

namespace {

// Callers use the result without a null check, so they rely on ErrorGen not returning when the
// lookup fails.
QWidget* any_view(VekInterface& app, const std::string& id) {
    QWidget* view = app.find_any(id);
    if (!view) VekInterface::ErrorGen("View not found");
    return view;
}

}  // namespace

void SetOption(VekInterface& app, const std::string& id, const std::string& option, const std::string& text) {
    if (!has_word(option, "label")) VekInterface::ErrorGen("Unknown option");
    // A tab view's page is a view; its label is the text of its tab.
    if (QWidget* page = app.find_any(id); page && VekTabView::holding(page)) {
        // holding climbs exactly two parents, from the page to the stack of pages to the tab view,
        // so a control lying inside a page does not count as a page.
        VekTabView* tabs = VekTabView::holding(page);
        tabs->setTabText(tabs->indexOf(page), shown_text(text));
        return;
    }
    // A text label is no control, but its text is what "label" changes too.
    auto relabelled = [](QWidget* view) { return is_control(view) || qobject_cast<TextLabel*>(view); };
    // The lookup takes the test along, so both kinds of widget come through one call and are told
    // apart afterwards.
    QWidget* target = app.find_control(id, "CONTROL", relabelled);
    if (auto* label = qobject_cast<TextLabel*>(target)) {
        label->set_text(shown_text(text));
        ResizeFollower::replaced(label);
    } else {
        set_control_label(target, shown_text(text));
    }
}

void SetOption(VekInterface& app, const std::string& id, const std::string& option) {
    if (!has_word(option, "auto-resize")) VekInterface::ErrorGen("Unknown option");
    QWidget* view = any_view(app, id);
    // A plain view prefers the size it has.
    QSize preferred = view->sizeHint();
    // A QWidget without a layout hints the invalid size (-1, -1); it keeps its size and no error
    // is raised.
    if (!preferred.isValid()) return;
    view->resize(preferred);
    ResizeFollower::replaced(view);
}

void SetOption(VekInterface& app, const std::string& id, const std::string& option, int value) {
    // If the option holds both words, "enabled" decides and the focus is left alone.
    bool enabling = has_word(option, "enabled");
    if (!enabling && !has_word(option, "focus")) VekInterface::ErrorGen("Unknown option");
    QWidget* view = any_view(app, id);
    if (enabling) {
        // Only marked controls can be enabled or disabled, while the focus may go to any view.
        if (!is_control(view)) VekInterface::Error(id, "CONTROL");
        view->setEnabled(value != 0);
    } else if (value != 0) {
        view->setFocus(Qt::OtherFocusReason);
    } else {
        view->clearFocus();
    }
}

void SetOption(VekInterface& app, const std::string& id, const std::string&, int red, int green, int blue) {
    QWidget* view = app.find_any(id);
    if (!view) VekInterface::Error(id, "VIEW");
    // The palette is copied, changed in one role and set again, so the view's other colours stay.
    QPalette colours = view->palette();
    colours.setColor(QPalette::Window, program_colour(red, green, blue));
    view->setPalette(colours);
    // Qt fills a child widget with its Window colour only when this is on.
    view->setAutoFillBackground(true);
}

const GuiHandler option_handlers[] = {
    GUI_STATEMENT(cOPTION1, SetOption),
    GUI_STATEMENT(cOPTION2, SetOption),
    GUI_STATEMENT(cOPTION4, SetOption),
    GUI_STATEMENT(cOPTION5, SetOption),
};
VEK_REGISTER_GUI_HANDLERS(option_handlers);
