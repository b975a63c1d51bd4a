// Option words of GUI operations ("Not-Zoomable", "teamid") are found anywhere in the option text,
// ignoring case; each operation tests its words in a fixed order and the first one found wins.
#pragma once
#include <algorithm>
#include <cctype>
#include <string_view>

inline bool has_word(std::string_view text, std::string_view word) {
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), word.begin(), word.end(), same) != text.end();
}
