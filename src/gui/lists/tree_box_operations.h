// The tree box operations: making tree boxes, adding items at the top, below a parent or at a
// position, removing items with everything below them, selecting, expanding, collapsing, reading,
// counting and sorting. Positions count from 1 over the full list, collapsed items included.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

class VekInterface;

void TreeBox1(VekInterface& app, const Rect& frame, const std::string& id, int scroll_bars, const std::string& parent);
void TreeBox2(VekInterface& app, const std::string& id, const std::string& text);
void TreeBox3(VekInterface& app, const std::string& id, const std::string& parent, const std::string& text,
              int expanded);
void TreeBox12(VekInterface& app, const std::string& id, const std::string& text, int position);
void TreeBox4(VekInterface& app, const std::string& id);
void TreeBox5(VekInterface& app, const std::string& id, const std::string& text);
void TreeBox7(VekInterface& app, const std::string& id, int position);
void TreeBox8(VekInterface& app, const std::string& id, int position);
void TreeBox9(VekInterface& app, const std::string& id, const std::string& parent, const std::string& text);
void TreeBox10(VekInterface& app, const std::string& id, const std::string& text);
void TreeBox11(VekInterface& app, const std::string& id, const std::string& text);
std::string TreeboxGet(VekInterface& app, const std::string& id, int position);
int TreeboxCount(VekInterface& app, const std::string& id);
void TreeSort(VekInterface& app, const std::string& id);
