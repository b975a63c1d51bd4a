// The text editor's operations: making an editor, putting text in, its options and colours, and
// reading its text, lines, measures and state.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

class VekInterface;
class VekText;

void TextEdit(VekInterface& app, const Rect& frame, const std::string& id, int scroll_bars, const std::string& parent);
void TextAdd(VekInterface& app, const std::string& id, const std::string& text);
void TextSet(VekInterface& app, const std::string& id, const std::string& option);
void TextSet(VekInterface& app, const std::string& id, const std::string& option, int number);
void TextSet(VekInterface& app, const std::string& id, const std::string& option, const std::string& text);
void TextColor(VekInterface& app, const std::string& id, const std::string& option, const std::string& word);
void TextColor(VekInterface& app, const std::string& id, const std::string& option, int red, int green, int blue);
std::string TextGet(VekInterface& app, const std::string& id);
std::string TextGet(VekInterface& app, const std::string& id, int line);
int TextGet(VekInterface& app, const std::string& id, const std::string& option);
double TextGet(VekInterface& app, const std::string& id, const std::string& option, int line);
int TextGet(VekInterface& app, const std::string& id, const std::string& option, const std::string& text);
void TextClear(VekInterface& app, const std::string& id);

// The editor of that identifier, or Error(id, "TEXTEDIT").
VekText* find_editor(VekInterface& app, const std::string& id);
