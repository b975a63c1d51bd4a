// The bind statement: binds the running program into the executable its argument names.
#include "bind/bind.h"
#include "engine/stack.h"

void mybind_command(Command*) {
    const StackEntry* entry = pop(stSTRING);
    // A failure has been reported as an error, which stops the program.
    mybind(entry->shared ? *entry->shared : entry->text);
}
