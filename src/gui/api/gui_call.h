// The `call` column of the GUI tables: how a statement or function hands its written arguments to
// its operation. Parsed at compile time, so a malformed row does not build.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gui/api/vekgui.h"

// What one argument of the operation is made of.
enum class CallConversion : std::uint8_t {
    WRITTEN,      // aN: the written argument as it is, a number or a text
    RECT,         // BRect(aN,aN,aN,aN)
    POINT,        // BPoint(aN,aN)
    INTEGER,      // int(aN): truncated toward zero to a signed 32-bit integer
    BOOLEAN,      // bool(aN): whether int(aN) is not 0
    FALSE_VALUE,  // false
    TRUE_VALUE,   // true
    EMPTY_TEXT,   // empty: the empty text
};

// The most arguments any operation takes (CheckboxImage and DrawCurve take nine).
constexpr int MOST_CALL_ARGUMENTS = 10;
// The most arguments any statement is written with (slider has ten).
constexpr int MOST_WRITTEN_ARGUMENTS = 10;

// The kinds of a row's arguments in written order: 'n' a number, 's' a string.
struct GuiArguments {
    char kinds[MOST_WRITTEN_ARGUMENTS] = {};
    std::size_t count = 0;
    bool valid = true;  // false for a form whose arguments are not a1 to an in order, or too many
    constexpr std::size_t size() const { return count; }
    constexpr char operator[](std::size_t i) const { return kinds[i]; }
    constexpr operator std::string_view() const { return {kinds, count}; }
    constexpr void add(char kind) {
        if (count < MOST_WRITTEN_ARGUMENTS) kinds[count++] = kind;
        else valid = false;
    }
};

// The arguments of a kinds column ("nns").
constexpr GuiArguments arguments_of_kinds(std::string_view kinds) {
    GuiArguments arguments;
    for (char kind : kinds) {
        arguments.valid &= kind == 'n' || kind == 's';
        arguments.add(kind);
    }
    return arguments;
}

// The arguments of a statement's form ("window set a1$, a2, a3"): a1 to an in written order, each a
// string where $ follows it and a number otherwise.
constexpr GuiArguments arguments_of_form(std::string_view form) {
    GuiArguments arguments;
    for (std::size_t i = 0; i < form.size(); ++i) {
        bool starts_word = i == 0 || form[i - 1] == ' ' || form[i - 1] == ',';
        if (form[i] != 'a' || !starts_word || i + 1 >= form.size() || form[i + 1] < '0' || form[i + 1] > '9') continue;
        std::size_t number = 0;
        for (++i; i < form.size() && form[i] >= '0' && form[i] <= '9'; ++i) number = number * 10 + static_cast<std::size_t>(form[i] - '0');
        arguments.valid &= number == arguments.count + 1;
        bool text = i < form.size() && form[i] == '$';
        arguments.add(text ? 's' : 'n');
    }
    return arguments;
}

struct CallItem {
    CallConversion conversion = CallConversion::WRITTEN;
    std::uint8_t sources[4] = {};  // the written arguments it is made of, counted from 0
};

struct GuiCall {
    int count = 0;
    CallItem items[MOST_CALL_ARGUMENTS] = {};
    bool valid = true;  // false when the text does not parse or does not fit the arguments
};

namespace gui_call_parsing {

constexpr bool is_space(char c) { return c == ' '; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct Cursor {
    std::string_view text;
    size_t at = 0;
    constexpr void skip_spaces() {
        while (at < text.size() && is_space(text[at])) ++at;
    }
    constexpr bool take(char c) {
        skip_spaces();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    constexpr std::string_view word() {
        skip_spaces();
        size_t start = at;
        while (at < text.size() && (is_letter(text[at]) || is_digit(text[at]))) ++at;
        return text.substr(start, at - start);
    }
};

// "aN" as a position from 0; -1 when the word is no such reference.
constexpr int written_position(std::string_view word) {
    if (word.size() < 2 || word[0] != 'a') return -1;
    int number = 0;
    for (size_t i = 1; i < word.size(); ++i) {
        if (!is_digit(word[i])) return -1;
        number = number * 10 + (word[i] - '0');
    }
    return number >= 1 && number <= MOST_WRITTEN_ARGUMENTS ? number - 1 : -1;
}

constexpr int sources_of(CallConversion conversion) {
    switch (conversion) {
        case CallConversion::WRITTEN: case CallConversion::INTEGER: case CallConversion::BOOLEAN: return 1;
        case CallConversion::RECT: return 4;
        case CallConversion::POINT: return 2;
        default: return 0;
    }
}

}  // namespace gui_call_parsing

// Parses a call column against the written argument kinds ('n' number, 's' string). Every written
// argument must be used exactly once, and only numbers can be converted.
constexpr GuiCall parse_call(std::string_view text, std::string_view arguments) {
    using namespace gui_call_parsing;
    GuiCall call;
    Cursor in{text};
    bool used[MOST_WRITTEN_ARGUMENTS] = {};
    in.skip_spaces();
    while (in.at < text.size()) {
        if (call.count == MOST_CALL_ARGUMENTS) return GuiCall{0, {}, false};
        CallItem& item = call.items[call.count++];
        std::string_view word = in.word();
        int position = written_position(word);
        if (position >= 0) {
            item.sources[0] = static_cast<std::uint8_t>(position);
        } else if (word == "false" || word == "true" || word == "empty") {
            item.conversion = word == "false" ? CallConversion::FALSE_VALUE
                              : word == "true" ? CallConversion::TRUE_VALUE
                                               : CallConversion::EMPTY_TEXT;
        } else {
            if (word == "BRect") item.conversion = CallConversion::RECT;
            else if (word == "BPoint") item.conversion = CallConversion::POINT;
            else if (word == "int") item.conversion = CallConversion::INTEGER;
            else if (word == "bool") item.conversion = CallConversion::BOOLEAN;
            else return GuiCall{0, {}, false};
            if (!in.take('(')) return GuiCall{0, {}, false};
            for (int i = 0; i < sources_of(item.conversion); ++i) {
                if (i > 0 && !in.take(',')) return GuiCall{0, {}, false};
                int source = written_position(in.word());
                if (source < 0) return GuiCall{0, {}, false};
                item.sources[i] = static_cast<std::uint8_t>(source);
            }
            if (!in.take(')')) return GuiCall{0, {}, false};
        }
        for (int i = 0; i < sources_of(item.conversion); ++i) {
            int source = item.sources[i];
            if (source >= static_cast<int>(arguments.size()) || used[source]) return GuiCall{0, {}, false};
            if (item.conversion != CallConversion::WRITTEN && arguments[source] != 'n') return GuiCall{0, {}, false};
            used[source] = true;
        }
        if (!in.take(',')) break;
    }
    in.skip_spaces();
    if (in.at != text.size()) return GuiCall{0, {}, false};
    for (size_t i = 0; i < arguments.size(); ++i)
        if (!used[i]) return GuiCall{0, {}, false};
    return call;
}

// The tag of the value that an item of the call becomes.
constexpr std::int32_t item_tag(const CallItem& item, std::string_view arguments) {
    switch (item.conversion) {
        case CallConversion::WRITTEN: return arguments[item.sources[0]] == 's' ? VEKGUI_TEXT : VEKGUI_NUMBER;
        case CallConversion::RECT: return VEKGUI_RECT;
        case CallConversion::POINT: return VEKGUI_POINT;
        case CallConversion::INTEGER: return VEKGUI_INTEGER;
        case CallConversion::EMPTY_TEXT: return VEKGUI_TEXT;
        default: return VEKGUI_BOOL;
    }
}
