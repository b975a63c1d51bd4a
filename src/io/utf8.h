// Strings are bytes; the terminal screen reads them as UTF-8. A byte that does not begin a valid
// sequence (a stray continuation byte, a lead byte without its continuation, an overlong form, a
// surrogate, a value beyond U+10FFFF) stands alone, so that the bytes after it are read as they
// would be without it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// What the screen shows for a byte that is not UTF-8, and for a character it cannot show.
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Reads the character that starts at `position` into `character` and moves past it. False for a
// byte that begins no valid sequence: `position` then moves past that one byte.
bool next_utf8(std::string_view bytes, size_t& position, char32_t& character);

// How many bytes a sequence that starts with this byte has: 1 to 4, or 0 for a byte that cannot
// begin one.
int utf8_length(unsigned char first);

void append_utf8(char32_t character, std::string& bytes);
