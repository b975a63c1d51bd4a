// Receives the texts that other programs send with `message send` (gui/bridge/message_send.h
// describes the conversation). A program that may use the GUI listens from its start, on the
// local socket named from its signature, with a thread of its own, so that it is reachable before
// and while it runs its GUI; its `message$` returns each text as "_Scripting:" text "|".
//
// One program owns a signature's socket at a time: a lock file beside the socket is held while the
// program runs, and the operating system lets go of it when the program ends, however it ends. A
// later program with the same signature does without; a socket left by a program that has ended is
// taken over.
#pragma once
#include <string>

// Starts listening for the signature. Returns why other programs can not reach this one, or an
// empty text when they can. A second program that has only the default signature is not told.
std::string start_scripting_receiver(const std::string& signature);

// Every text received since the last call, in the order they arrived.
std::string take_scripting_texts();

// Removes the socket at the program's end, while its lock is still held.
void stop_scripting_receiver();
