// Receives the texts that other programs send with `message send` (gui/bridge/message_send.h
// describes the conversation). A program that may use the GUI listens from its start, on the
// local socket named from its signature, with a thread of its own, so that it is reachable before
// and while it runs its GUI; its `message$` returns each text as "_Scripting:" text "|".
//
// One program owns a signature's socket at a time: a lock file beside the socket is held while the
// program runs, and the operating system lets go of it when the program ends, however it ends. A
// later program with the same signature does without; a socket left by a program that has ended is
// taken over.
//
// Texts come only from programs of the same user, and the receiver bounds what they can make it
// hold: the queue's bytes (most_queued_bytes in message_send.h), the senders it serves at once and
// how long a silent one may stay.
#pragma once
#include <chrono>
#include <cstddef>
#include <string>

// Senders served at once; later ones wait to be accepted, within their own time limit. Each holds
// a descriptor, and the program's own files need descriptors too.
constexpr std::size_t most_scripting_senders = 32;

// A sender from which nothing arrives for this long is dropped, so that one that connects and stays
// silent does not keep its descriptor: a sender writes its whole text at once.
constexpr auto scripting_sender_idle_limit = std::chrono::seconds(2);

// When accepting fails for want of descriptors, the receiver waits this long before it accepts
// again, instead of polling straight back into the same failure.
constexpr auto scripting_accept_pause = std::chrono::milliseconds(200);

// Starts listening for the signature. Returns why other programs can not reach this one, or an
// empty text when they can. A second program that has only the default signature is not told.
std::string start_scripting_receiver(const std::string& signature);

// Every text received since the last call, in the order they arrived.
std::string take_scripting_texts();

// Removes the socket at the program's end, while its lock is still held.
void stop_scripting_receiver();
