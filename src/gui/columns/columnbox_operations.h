// The column box operations: making a box and its columns, filling, removing, selecting, counting
// and reading rows, and the box's colours.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

class VekInterface;

void FileBox(VekInterface& app, const Rect& frame, const std::string& id, bool horizontal_scroll_bar,
             const std::string& options, const std::string& parent);
void FileBoxAdd(VekInterface& app, const std::string& id, const std::string& title, int field, double maximum,
                double minimum, double width, const std::string& alignment);
void ColumnBoxAdd(VekInterface& app, const std::string& id, int column, int row, int height, const std::string& text);
void ColumnBoxRemove(VekInterface& app, const std::string& id, int row);
void FileBoxClear(VekInterface& app, const std::string& id);
void ColumnBoxSelect(VekInterface& app, const std::string& id, int row);
void ColumnBoxColor(VekInterface& app, const std::string& id, const std::string& option, int red, int green, int blue);
std::string ColumnBoxGet(VekInterface& app, const std::string& id, int column, int row);
int ColumnBoxCount(VekInterface& app, const std::string& id);
