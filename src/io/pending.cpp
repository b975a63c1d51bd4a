// Placeholders for stream routines not yet written; each goes away as its routine lands.
#include "engine/diagnostics.h"
#include "engine/routines.h"
#include "io/streams.h"

static void pending(const char* what) { error(ERROR, std::string(what) + " not implemented yet"); }

void myread(Command*) { pending("input"); }
void chkprompt() {}
void myopen(Command*) { pending("open"); }
void checkopen() { pending("open"); }
void myclose() { pending("close"); }
void myseek(Command*) { pending("seek"); }
void testeof(Command*) { pending("eof"); }
void pokefile(Command*) { pending("poke #"); }
void mymove() { pending("print at"); }
void clearscreen() { pending("clear screen"); }
void colour(Command*) {}
void putchars() { pending("putscreen"); }
double peek_stream(int) { return 0; }
double tell_stream(int) { return 0; }
