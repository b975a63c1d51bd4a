/*
 * Turns option words and mode numbers into Qt's values and the box's own, with a default or
 * nothing when none matches.
 */
#include "gui/columns/column_options.h"

#include "gui/api/option_words.h"

ColumnUserOptions parse_column_options(const std::string& options) {
    // The words follow the order of the struct's members, which this list fills by position.
    return {has_word(options, "movable"), has_word(options, "resizable"), has_word(options, "popup"),
            has_word(options, "removable")};
}

Qt::Alignment parse_alignment(const std::string& option) {
    if (has_word(option, "align-right")) return Qt::AlignRight;
    if (has_word(option, "align-center")) return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

Qt::TextElideMode truncation_of(int mode) {
    switch (mode) {
        case 1: return Qt::ElideLeft;
        case 2:
        case 3: return Qt::ElideMiddle;
        default: return Qt::ElideRight;
    }
}

std::optional<BoxColour> parse_box_colour(const std::string& option) {
    static constexpr const char* words[] = {"selection-text", "non-focus-selection", "selection",
                                            "text", "row-divider", "background"};
    // Checks the number of words alone; their order must follow BoxColour too, since the index
    // found is cast to the colour.
    static_assert(std::size(words) == static_cast<size_t>(BoxColour::count));
    for (size_t colour = 0; colour < std::size(words); ++colour)
        if (has_word(option, words[colour])) return BoxColour(colour);
    return std::nullopt;
}
