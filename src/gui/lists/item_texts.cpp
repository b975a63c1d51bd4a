/*
 * Compares two texts as lower-cased bytes; a text that begins a longer one sorts before it.
 */
#include "gui/lists/item_texts.h"

#include <algorithm>
#include <cctype>

bool sorts_before(std::string_view first, std::string_view second) {
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end(), [](char a, char b) {
        // The casts keep bytes above 127 from reaching tolower as negative numbers, for which it
        // is undefined.
        return std::tolower(static_cast<unsigned char>(a)) < std::tolower(static_cast<unsigned char>(b));
    });
}
