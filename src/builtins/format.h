// Number formats shared by str$ and print using.
#pragma once
#include <string>

// Formats x by a printf-style or picture format; separators holds the thousands and decimal
// characters (empty for the default). Returns false when the format is not valid.
bool format_number(double x, const std::string& format, const std::string& separators, std::string& out);
