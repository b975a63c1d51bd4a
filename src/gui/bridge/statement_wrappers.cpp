// The statement wrappers of windows, views and localisation.
#include "gui/bridge/arguments.h"
#include "gui/bridge/bridge.h"
#include "engine/command.h"
#include "engine/routines.h"
#include "gui/gui_routines.h"

namespace {

// The statements whose one argument names a window or view: with a window open, pop it and act.
void on_one_identifier(Command* cmd, void (*operation)(const std::string&)) {
    if (!window_check()) return;
    std::string id = pop_text();
    at_command(cmd);
    operation(id);
}

}  // namespace

void openwin(Command* cmd) {
    std::string title = pop_text();
    std::string id = pop_text();
    Rect frame = pop_rect();
    at_command(cmd);
    vi_OpenWindow(frame, id, title);
}

void closewin(Command* cmd) {
    std::string id = pop_text();
    at_command(cmd);
    vi_CloseWindow(id);
}

// window set a1$, a2$, a3$: window, option, value.
void winset1(Command* cmd) {
    if (!window_check()) return;
    std::string value = pop_text();
    std::string option = pop_text();
    std::string window = pop_text();
    at_command(cmd);
    vi_WindowSet1(option, value, window);
}

// window set a1$, a2$, a3, a4: window, option, x, y.
void winset3(Command* cmd) {
    if (!window_check()) return;
    double y = pop_value();
    double x = pop_value();
    std::string option = pop_text();
    std::string window = pop_text();
    at_command(cmd);
    vi_WindowSet3(option, x, y, window);
}

// window set a1$, a2$: window, option.
void winset4(Command* cmd) {
    if (!window_check()) return;
    std::string option = pop_text();
    std::string window = pop_text();
    at_command(cmd);
    vi_WindowSet4(option, window);
}

void winshow(Command* cmd) { on_one_identifier(cmd, vi_WindowShow); }

void winhide(Command* cmd) { on_one_identifier(cmd, vi_WindowHide); }

void setlayout(Command* cmd) {
    if (!window_check()) return;
    std::string window = pop_text();
    std::string layout = pop_text();
    at_command(cmd);
    vi_SetLayout(layout, window);
}

void view(Command* cmd) {
    if (!window_check()) return;
    std::string parent = pop_text();
    std::string id = pop_text();
    Rect frame = pop_rect();
    at_command(cmd);
    vi_View(frame, id, parent);
}

void winclear(Command* cmd) { on_one_identifier(cmd, vi_WindowClear); }

void dropzone(Command* cmd) { on_one_identifier(cmd, vi_DropZone); }

// Programs are not translated: `localize` has no effect, with or without a catalogue name, so it
// never starts the GUI.
void localize(Command*) {}

void localize2(Command*) { pop_text(); }

void gui_statement(Command* cmd) {
    switch (cmd->type) {
        case cOPENWIN: openwin(cmd); break;
        case cCLOSEWIN: closewin(cmd); break;
        case cWINSET1: winset1(cmd); break;
        case cWINSET3: winset3(cmd); break;
        case cWINSET4: winset4(cmd); break;
        case cWINSHOW: winshow(cmd); break;
        case cWINHIDE: winhide(cmd); break;
        case cSETLAYOUT: setlayout(cmd); break;
        case cVIEW: view(cmd); break;
        case cWINCLEAR: winclear(cmd); break;
        case cDROPZONE: dropzone(cmd); break;
        case cLOCALIZE: localize(cmd); break;
        case cLOCALIZE2: localize2(cmd); break;
        default: report_not_implemented(cmd); break;
    }
}
