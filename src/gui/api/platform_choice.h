// The Qt platform that a program's windows open on, as both sides see it: the interpreter checks
// its display before Qt starts, and the library asks Qt for it and names it when Qt can not start.
#pragma once
#include <cstdlib>
#include <string>

// The value of an environment variable; empty when it is not set.
inline std::string environment_text(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct PlatformChoice {
    std::string name;     // Qt's name of the platform; empty when nothing asks for one
    const char* because;  // the environment variable that asks for it
};

// The platform QT_QPA_PLATFORM names (up to its first option or fallback), else X where DISPLAY
// is set, else Wayland where WAYLAND_DISPLAY is.
inline PlatformChoice chosen_platform() {
    std::string named = environment_text("QT_QPA_PLATFORM");
    named = named.substr(0, named.find_first_of(":;"));
    if (!named.empty()) return {named, "QT_QPA_PLATFORM"};
    if (!environment_text("DISPLAY").empty()) return {"xcb", "DISPLAY"};
    if (!environment_text("WAYLAND_DISPLAY").empty()) return {"wayland", "WAYLAND_DISPLAY"};
    return {"", ""};
}
