// Numbers as hexadecimal or binary text (hex$, bin$) and back (dec).
#pragma once
#include <string>

// The digits of floor(|x|) in base 2 or 16, lower case, with "-" in front for a negative x.
void dec2other(double x, int base, std::string& out);
// The value of text in base 2 or 16; reports an error and gives 0 for another base or a bad digit.
double other2dec(const std::string& text, int base);
