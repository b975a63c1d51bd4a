/*
 * Builds the locale on the first call and returns that same one afterwards.
 */
#include "engine/c_locale.h"

locale_t c_locale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}
