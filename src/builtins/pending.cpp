// Placeholders for built-in routines not yet written; each goes away as its routine lands.
#include "engine/diagnostics.h"
#include "engine/routines.h"
#include "builtins/format.h"

// Making a std::string of what lets + join the texts, since two character pointers cannot be
// added. The report is the only effect: no argument is popped and no result pushed.
static void pending(const char* what) { error(ERROR, std::string(what) + " not implemented yet"); }

void function(Command*) { error(ERROR, "function called but not implemented"); }
void concat() { pending("concatenation"); }
void changestring(Command*) { pending("string assignment"); }
void glob() { pending("glob"); }
void token(Command*) { pending("token"); }
void tokenalt(Command*) { pending("token$"); }
void poke(Command*) { pending("poke"); }
void mywait() { pending("wait"); }
void mybell() { pending("bell"); }
void exception(Command*) { pending("on interrupt"); }
// Leaves the output string untouched and reports nothing itself; false tells the caller the format
// is not valid.
bool format_number(double, const std::string&, const std::string&, std::string&) { return false; }
