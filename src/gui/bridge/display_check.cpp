/*
 * Tells by the chosen platform's name whether a display is there to start on, and words the
 * obstacle if not. For xcb a real connection is tried; for wayland only the environment variable
 * is looked at. Other non-empty names give an empty result without a test.
 */
#include "gui/bridge/display_check.h"

#include <dlfcn.h>

#include "gui/api/platform_choice.h"

namespace {

// Connects to the X server once and disconnects, through the X client library that Qt's own
// platform plugin uses; loaded here so that the interpreter itself does not depend on it.
std::string x_display_problem(const std::string& display) {
    if (display.empty()) return "Can not open a window: DISPLAY is not set";
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb) return "Can not open a window: the X client library libxcb.so.1 is not installed";
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto has_error = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    // The result is kept rather than returned at once, so that both branches reach dlclose.
    std::string problem;
    if (!connect || !has_error || !disconnect) {
        problem = "Can not open a window: libxcb.so.1 lacks xcb_connect";
    } else {
        // xcb_connect returns a connection object even on failure, so the error is asked of that
        // object, and it is disconnected in either case.
        void* connection = connect(display.c_str(), nullptr);
        if (has_error(connection)) problem = "Can not open a window: display '" + display + "' can not be opened";
        disconnect(connection);
    }
    dlclose(xcb);
    return problem;
}

}  // namespace

std::string display_problem() {
    std::string platform = chosen_platform().name;
    if (platform.empty()) return "Can not open a window: no display (set DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM)";
    if (platform == "xcb") return x_display_problem(environment_text("DISPLAY"));
    if (platform == "wayland" && environment_text("WAYLAND_DISPLAY").empty())
        return "Can not open a window: WAYLAND_DISPLAY is not set";
    return "";
}
