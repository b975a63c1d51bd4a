// glob(s$, pattern$): whole-string matching with the wildcards ? (one byte) and * (any run).
#include <string>

#include "builtins/string_commands.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"

namespace {

void trace_step(const char* text, const char* pattern) {
    if (infolevel >= DEBUG) error(DEBUG, format("globbing '%s' on '%s'", text, pattern));
}

// Tries the shortest match of every * first. Only the latest * ever needs to take one more byte:
// the earlier ones matched as little as possible already, so the search stays linear in practice
// and never recurses.
bool matches(const char* text, const char* pattern) {
    const char* star = nullptr;        // the pattern just after the latest *
    const char* star_text = nullptr;   // where the text stood when that * was last tried
    for (;;) {
        trace_step(text, pattern);
        if (*pattern == '*') {
            star = ++pattern;
            star_text = text;
            continue;
        }
        if (*text && (*pattern == '?' || *pattern == *text)) {
            ++text;
            ++pattern;
            continue;
        }
        if (!*text && !*pattern) return true;
        if (!star || !*star_text) return false;
        // Let the latest * take one more byte and try the rest of the pattern from there.
        text = ++star_text;
        pattern = star;
    }
}

}  // namespace

void glob() {
    StackEntry* pattern = pop(stSTRING);
    StackEntry* text = pop(stSTRING);
    bool result = matches(text->text.c_str(), pattern->text.c_str());
    push_number(result ? 1 : 0);
}
