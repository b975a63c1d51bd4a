// Placeholders for array and data routines not yet written; each goes away as its routine lands.
#include "engine/arrays.h"
#include "engine/diagnostics.h"
#include "engine/routines.h"

static void pending(const char* what) { error(ERROR, std::string(what) + " not implemented yet"); }

void dim(Command*) { pending("dim"); }
void doarray(Command*) { pending("arrays"); }
void query_array(Command*) { pending("arraydim"); }
void pusharrayref(Command*) { pending("array references"); }
void arraylink(Command*) { pending("array parameters"); }
void readdata(Command*) { pending("read"); }
void restore(Command*) { pending("restore"); }
Array* create_array(char type, int dimensions) {
    Array* a = new Array;
    a->type = type;
    a->dimensions = dimensions;
    return a;
}
