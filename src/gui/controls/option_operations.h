// The option operations, which apply to any control or view: its label, its preferred size,
// whether it is enabled or has the focus, and its background colour.
#pragma once
#include <string>

class VekInterface;

void SetOption(VekInterface& app, const std::string& id, const std::string& option, const std::string& text);
void SetOption(VekInterface& app, const std::string& id, const std::string& option);
void SetOption(VekInterface& app, const std::string& id, const std::string& option, int value);
void SetOption(VekInterface& app, const std::string& id, const std::string& option, int red, int green, int blue);
