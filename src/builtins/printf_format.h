// printf-style number formats ("%8.3f", "%+.2e", "%-10G"): checked, then filled in.
#pragma once
#include <string>

// Formats x by a printf-style format (the text starts with "%"); false when the format is not
// valid. The text is the C library's for that format, byte for byte.
bool format_printf_style(double x, const std::string& format, std::string& out);
