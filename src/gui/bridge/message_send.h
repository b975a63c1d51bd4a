// Sending a text to another running program (`message send`): the receiver queues it for its
// `message$` as "_Scripting:" text "|". Each program that runs its GUI listens on a local socket
// named from its signature.
//
// On the socket a sender writes the text's length as four bytes, most significant first, then the
// text; the receiver answers one byte once the text is queued and closes the connection.
#pragma once
#include <string>

// Result codes of the scripting messages these stand in for.
enum MessageSendResult {
    SEND_DELIVERED = 0,
    SEND_PORT_GONE = 1,  // the receiver went away before it answered
    SEND_FAILED = 4,     // no running program with that signature, or any other failure
};

int send_scripting_text(const std::string& signature, const std::string& text);
