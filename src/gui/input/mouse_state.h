// What a drawing view knows of the mouse: where it was last seen over the view, in the view's
// coordinates, which buttons were down then, and whether it is outside the view.
#pragma once
#include <string>

struct MouseState {
    int x = 0, y = 0;
    bool primary = false, secondary = false, tertiary = false;
    bool outside = true;
};

// "x:y:primary:tertiary:secondary", the buttons as 1 or 0: what `mouse message$` returns.
inline std::string mouse_text(const MouseState& mouse) {
    auto flag = [](bool down) { return down ? "1" : "0"; };
    return std::to_string(mouse.x) + ":" + std::to_string(mouse.y) + ":" + flag(mouse.primary) + ":" +
           flag(mouse.tertiary) + ":" + flag(mouse.secondary);
}
