// Making and reading the plain values that cross the library boundary. Each side uses these with
// its own runtime: a text read here is a copy owned by the reader.
#pragma once
#include <string>
#include <string_view>

#include "gui/api/vekgui.h"

inline VekGuiValue number_value(double number) {
    VekGuiValue value{};
    value.tag = VEKGUI_NUMBER;
    value.as.number = number;
    return value;
}

// A text that stays the owner's: it must outlive the value's use.
inline VekGuiValue text_value(std::string_view text) {
    VekGuiValue value{};
    value.tag = VEKGUI_TEXT;
    value.as.text = {text.data(), text.size()};
    return value;
}

inline std::string_view text_view(const VekGuiValue& value) {
    return value.tag == VEKGUI_TEXT ? std::string_view(value.as.text.bytes, value.as.text.length) : std::string_view();
}

inline std::string text_of(const VekGuiValue& value) { return std::string(text_view(value)); }

// A number of any of the numeric tags; 0 for a value that holds none.
inline double number_of(const VekGuiValue& value) {
    switch (value.tag) {
        case VEKGUI_NUMBER: return value.as.number;
        case VEKGUI_INTEGER:
        case VEKGUI_BOOL: return value.as.integer;
        default: return 0;
    }
}
