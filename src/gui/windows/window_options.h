// The option words of windows: flags, looks, feels and layouts, read from a program's text. Each
// word is found anywhere in the text, ignoring case; where only one can apply, the first in the
// order given here wins.
#pragma once
#include <optional>
#include <string>

struct WindowFlagWords {
    bool not_closable = false;
    bool not_zoomable = false;
    bool not_minimizable = false;
    bool not_h_resizable = false;
    bool not_v_resizable = false;
    bool no_workspace_activation = false;
};

enum class WindowLook { document, titled, floating, modal, bordered, no_border };
enum class WindowFeel { normal, modal_app, modal_all, floating_app, floating_all };

// Each flag word counts on its own; "Reset" clears them all. Two words have no field: Qt always
// hands on the click that activates a window ("Accept-First-Click"), and it has no way to keep the
// window manager from moving a window ("Not-Movable").
WindowFlagWords parse_flags(const std::string& value);
// Nothing when no look or feel word occurs: the window stays as it is.
std::optional<WindowLook> parse_look(const std::string& value);
std::optional<WindowFeel> parse_feel(const std::string& value);
// A resizing mode (gui/windows/resizing_mode.h), made of a horizontal and a vertical part.
int parse_layout(const std::string& layout);
