// The statement wrappers of windows, views and localisation.
#include "gui/bridge/arguments.h"
#include "gui/bridge/bridge.h"
#include "gui/gui_routines.h"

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

void winshow(Command* cmd) {
    if (!window_check()) return;
    std::string window = pop_text();
    at_command(cmd);
    vi_WindowShow(window);
}

void winhide(Command* cmd) {
    if (!window_check()) return;
    std::string window = pop_text();
    at_command(cmd);
    vi_WindowHide(window);
}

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

void winclear(Command* cmd) {
    if (!window_check()) return;
    std::string id = pop_text();
    at_command(cmd);
    vi_WindowClear(id);
}

void dropzone(Command* cmd) {
    if (!window_check()) return;
    std::string id = pop_text();
    at_command(cmd);
    vi_DropZone(id);
}

// Programs are not translated: `localize` has no effect, with or without a catalogue name, so it
// never starts the GUI.
void localize(Command*) {}

void localize2(Command*) { pop_text(); }
