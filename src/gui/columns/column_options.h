// The option words of column boxes, found anywhere in the program's text, ignoring case.
#pragma once
#include <Qt>
#include <optional>
#include <string>

// What the user may do with the columns: "movable", "resizable", "popup" (a menu on the titles
// that shows and hides columns) and "removable" (dragging a title off the titles hides the
// column), in any combination.
struct ColumnUserOptions {
    bool movable = false;
    bool resizable = false;
    bool popup = false;
    bool removable = false;
};
ColumnUserOptions parse_column_options(const std::string& options);

// "align-left" (also when none is given), "align-center", "align-right"; right wins over centre.
Qt::Alignment parse_alignment(const std::string& option);

// How texts too long for a column are shortened, by the program's mode number: 0 at the end, 1 at
// the beginning, 2 and 3 in the middle; any other number at the end.
Qt::TextElideMode truncation_of(int mode);

// The colours of a column box, by the option words that name them.
enum class BoxColour { selection_text, non_focus_selection, selection, text, row_divider, background, count };
// Tested in the order of BoxColour, so "selection-text" is not taken for "selection" nor "text";
// nothing when no word occurs.
std::optional<BoxColour> parse_box_colour(const std::string& option);
