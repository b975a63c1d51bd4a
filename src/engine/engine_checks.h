// Checks of the engines' own bookkeeping, made in debug builds and in the sanitizer build and
// compiled out of the release build. A failed check names itself and ends the process.
#pragma once

#if defined(VEK_ENGINE_CHECKS) || !defined(NDEBUG)
#define VEK_CHECKING 1
[[noreturn]] void engine_check_failed(const char* check, const char* file, int line);
#define VEK_CHECK(condition) ((condition) ? void(0) : engine_check_failed(#condition, __FILE__, __LINE__))
#else
#define VEK_CHECKING 0
#define VEK_CHECK(condition) ((void)0)
#endif
