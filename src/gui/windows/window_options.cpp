/*
 * Turns option texts into flag fields, enum values and resizing bits without touching any window.
 * Flags are tested independently, while looks and feels go through ordered tables that yield one
 * value or nothing. A layout yields a value for any text, because each direction has a default.
 */
#include "gui/windows/window_options.h"

#include <utility>

#include "gui/api/option_words.h"
#include "gui/windows/resizing_mode.h"

namespace {

// The first word of a table that occurs in text.
template <typename Value, size_t N>
std::optional<Value> first_word(const std::string& text, const std::pair<const char*, Value> (&table)[N]) {
    // Table order decides, not the order in the text: "Floating Titled" gives titled, which stands
    // earlier in the look table.
    for (const auto& [word, value] : table)
        if (has_word(text, word)) return value;
    return std::nullopt;
}

}  // namespace

WindowFlagWords parse_flags(const std::string& value) {
    WindowFlagWords flags;
    // "Reset" overrides flag words beside it: "Reset Not-Closable" still returns every field
    // false.
    if (has_word(value, "Reset")) return flags;
    flags.not_closable = has_word(value, "Not-Closable");
    flags.not_zoomable = has_word(value, "Not-Zoomable");
    flags.not_minimizable = has_word(value, "Not-Minimizable");
    flags.not_h_resizable = has_word(value, "Not-H-Resizable");
    flags.not_v_resizable = has_word(value, "Not-V-Resizable");
    flags.no_workspace_activation = has_word(value, "No-Workspace-Activation");
    return flags;
}

std::optional<WindowLook> parse_look(const std::string& value) {
    static const std::pair<const char*, WindowLook> looks[] = {
        {"Document", WindowLook::document}, {"Titled", WindowLook::titled},     {"Floating", WindowLook::floating},
        {"Modal", WindowLook::modal},       {"Bordered", WindowLook::bordered}, {"No-Border", WindowLook::no_border},
    };
    return first_word(value, looks);
}

std::optional<WindowFeel> parse_feel(const std::string& value) {
    static const std::pair<const char*, WindowFeel> feels[] = {
        {"Normal", WindowFeel::normal},
        {"Modal-App", WindowFeel::modal_app},
        {"Modal-All", WindowFeel::modal_all},
        {"Floating-App", WindowFeel::floating_app},
        {"Floating-All", WindowFeel::floating_all},
    };
    return first_word(value, feels);
}

// The three whole-layout words are tested first and override any side words. Otherwise each
// direction is chosen separately and the two are combined: "left, right, bottom" gives
// follow_left_right | follow_bottom. With no known word the result is follow_left | follow_top.
int parse_layout(const std::string& layout) {
    if (has_word(layout, "standard")) return resizing::standard;
    if (has_word(layout, "all")) return resizing::follow_all;
    if (has_word(layout, "none")) return resizing::follow_none;
    // The pair is tested before "right" alone, or "left, right" would end up as follow_right;
    // "h-center" beats both. The vertical part works the same way.
    int horizontal = has_word(layout, "h-center")                            ? resizing::follow_h_center
                     : has_word(layout, "left") && has_word(layout, "right") ? resizing::follow_left_right
                     : has_word(layout, "right")                             ? resizing::follow_right
                                                                             : resizing::follow_left;
    int vertical = has_word(layout, "v-center")                             ? resizing::follow_v_center
                   : has_word(layout, "top") && has_word(layout, "bottom") ? resizing::follow_top_bottom
                   : has_word(layout, "bottom")                            ? resizing::follow_bottom
                                                                           : resizing::follow_top;
    return horizontal | vertical;
}
