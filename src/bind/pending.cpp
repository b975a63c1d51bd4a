// Placeholders for binding, not yet written.
#include "bind/bind.h"
#include "engine/diagnostics.h"
#include "engine/routines.h"

bool isbound(std::string&) { return false; }
bool mybind(const std::string&) { return false; }
void mybind_command(Command*) { error(ERROR, "bind not implemented yet"); }
