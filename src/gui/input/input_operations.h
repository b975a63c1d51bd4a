// What programs poll of the mouse and the keyboard over a drawing view. Presses are not queued:
// each poll gives the state at that moment.
#pragma once
#include <string>

class VekInterface;

// "x:y:primary:tertiary:secondary", the buttons as 1 or 0.
std::string GetMouseMessages(VekInterface& app, const std::string& id);
// The name of the key held down while the view has the keyboard focus, else empty.
std::string KeyboardMessages(VekInterface& app, const std::string& id);
// 1 while the mouse is over the view, else 0.
int IsMouseIn(VekInterface& app, const std::string& id);
