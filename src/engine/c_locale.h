// The language's numbers, dates and texts are those of the "C" locale in every program, whatever
// locale the process has: Qt sets the process locale from the environment when the GUI starts.
#pragma once
#include <locale.h>

// The "C" locale, built into the C library: asking for it cannot fail.
locale_t c_locale();

// Makes every conversion of the calling thread use the C locale, whatever the process locale is or
// becomes: formatted printing and reading (the formats of str$ and print using too, for which the
// C library has no variant that takes a locale), dates and character classes. Called where the
// program starts to run; until then the process locale is the C one, as Qt has not started.
inline void convert_in_c_locale() { uselocale(c_locale()); }
