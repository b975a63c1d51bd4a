/*
 * Prints the failed condition with its place and aborts, in checking builds only.
 */
#include "engine/engine_checks.h"

#if VEK_CHECKING
#include <cstdio>
#include <cstdlib>

void engine_check_failed(const char* check, const char* file, int line) {
    std::fprintf(stderr, "vek: engine check failed at %s:%d: %s\n", file, line, check);
    std::abort();
}
#endif
