// The string commands outside the function dispatcher: concatenation and the assignments that
// overwrite part of a string variable in place.
#include <string>

#include "builtins/function_kinds.h"
#include "builtins/integers.h"
#include "builtins/result.h"
#include "builtins/string_commands.h"
#include "engine/command.h"
#include "engine/stack.h"

namespace {

// Kept between calls so that joining strings in a loop reuses its buffer.
std::string joined;

// The window of an in-place assignment: its first position (1-based) and its length.
struct Window {
    long long first;
    long long length;
};

Window assignment_window(int kind, long long position, long long count, long long text_length) {
    switch (kind) {
        case fMID: return {position, count};
        case fMID_REST: return {position, text_length};
        case fLEFT: return {1, position};
        default: return {text_length - position + 1, position};  // right$: the last n positions
    }
}

}  // namespace

void concat() {
    StackEntry* second = pop(stSTRING);
    StackEntry* first = pop(stSTRING);
    joined.assign(first->text);
    joined.append(second->text);
    push_text(joined);
}

void changestring(Command* cmd) {
    int kind = cmd->args;
    StackEntry* source = pop(stSTRING);
    long long count = kind > fEND_OF_TWO_ARGUMENTS ? to_int32(pop(stNUMBER)->value) : 0;
    long long position = kind > fEND_OF_ONE_ARGUMENT ? to_int32(pop(stNUMBER)->value) : 0;
    StackEntry* reference = pop(stSTRING);
    std::string& target = reference->shared ? *reference->shared : reference->text;
    const std::string& text = source->text;
    long long target_length = static_cast<long long>(target.size());
    if (target_length == 0) return;
    Window window = assignment_window(kind, position, count, target_length);
    // The variable keeps its length: copying stops at its end, at the end of the new text and at
    // the end of the window; bytes that would land before the first position are skipped.
    for (long long i = 0; i < window.length && i < static_cast<long long>(text.size()); ++i) {
        long long at = window.first + i;
        if (at > target_length) break;
        if (at >= 1) target[static_cast<size_t>(at - 1)] = text[static_cast<size_t>(i)];
    }
}
