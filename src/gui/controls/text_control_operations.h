// The text control operations: one-line labelled text fields, their text and hidden typing.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

class VekInterface;

void CreateTextControl(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label,
                       const std::string& text, const std::string& parent);
void TextControl(VekInterface& app, const std::string& id, const std::string& text);
void TextControl(VekInterface& app, const std::string& id, int hidden);
void TextControl(VekInterface& app, const std::string& id);
std::string TextControlGet(VekInterface& app, const std::string& id);
