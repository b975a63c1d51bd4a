// The popup menu: a menu opened at a point of a view that waits for the user's choice.
#pragma once
#include <string>

class VekInterface;

// The chosen item's label; the empty text when the user dismisses the menu.
std::string PopUpMenu(VekInterface& app, double x, double y, const std::string& items, const std::string& view);
