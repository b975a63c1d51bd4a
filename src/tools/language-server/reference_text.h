// The reference text of the statements and functions, from the pages of docs/ (built in).
#pragma once
#include <optional>
#include <string>

// The section of the documentation about a word: the first whose heading names it, else the first
// whose forms (its text blocks) show it; its text runs to its first example.
std::optional<std::string> reference_for(const std::string& word);
