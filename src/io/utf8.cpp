/*
 * Converts between UTF-8 bytes and character values. Decoding takes the expected length from the
 * lead byte, gathers the value bits and then checks the result; on a failure it moves on by one
 * byte, so a caller can loop until the input ends.
 */
#include "io/utf8.h"

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The smallest character that needs a sequence of this length: shorter forms are not UTF-8.
constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t LARGEST_CHARACTER = 0x10FFFF;

bool is_surrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

}  // namespace

// 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 and above only values past the largest
// character, so they give 0 like continuation bytes.
int utf8_length(unsigned char first) {
    if (first < 0x80) return 1;
    if (first >= 0xC2 && first <= 0xDF) return 2;
    if (first >= 0xE0 && first <= 0xEF) return 3;
    if (first >= 0xF0 && first <= 0xF4) return 4;
    return 0;
}

// The position must be below the size, as the first byte is read unchecked.
bool next_utf8(std::string_view bytes, size_t& position, char32_t& character) {
    auto first = static_cast<unsigned char>(bytes[position]);
    int length = utf8_length(first);
    if (length == 1) {
        character = first;
        ++position;
        return true;
    }
    if (length == 0 || bytes.size() - position < static_cast<size_t>(length)) {
        ++position;
        return false;
    }
    // The lead byte's value bits: five, four or three of them.
    char32_t value = first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(bytes[position + static_cast<size_t>(i)]);
        if (!is_continuation(next)) {
            ++position;
            return false;
        }
        // For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 decodes to 0, below the 0x800 that
    // three bytes need.
    if (value < SMALLEST_OF_LENGTH[length] || value > LARGEST_CHARACTER || is_surrogate(value)) {
        ++position;
        return false;
    }
    character = value;
    position += static_cast<size_t>(length);
    return true;
}

// Appends without checking for surrogates or too large values; 0xE9 becomes C3 A9.
void append_utf8(char32_t character, std::string& bytes) {
    auto byte = [&](char32_t value) { bytes.push_back(static_cast<char>(value)); };
    if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        byte(0xC0 | (character >> 6));
        byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        byte(0xE0 | (character >> 12));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    } else {
        byte(0xF0 | (character >> 18));
        byte(0x80 | ((character >> 12) & 0x3F));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
}
