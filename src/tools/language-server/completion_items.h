// What completion offers: the reserved words, the GUI statements' forms as snippets, and the
// program's own subroutines, variables, labels and arrays.
#pragma once
#include <nlohmann/json.hpp>

#include "analysis.h"

// The completion list for a document whose last analysis this is.
nlohmann::json completion_items(const Analysis& analysis);

// The reserved words of the scanner, the constants (pi, true) among them.
const std::vector<std::string>& reserved_words();
