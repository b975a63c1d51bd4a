// Sending a text to another running program (`message send`): the receiver queues it for its
// `message$` as "_Scripting:" text "|". Each program that runs its GUI listens on a local socket
// named from its signature.
//
// On the socket a sender writes the text's length as four bytes, most significant first, then the
// text; the receiver answers one byte once the text is queued and closes the connection.
#pragma once
#include <cstdint>
#include <string>

// The longest text one `message send` carries. A receiver drops a sender that announces more,
// so that nobody can make it hold more than this for one conversation.
constexpr std::uint32_t most_scripting_text = 16 * 1024 * 1024;

// Result codes of the scripting messages these stand in for.
enum MessageSendResult {
    SEND_DELIVERED = 0,
    SEND_PORT_GONE = 1,  // the receiver went away before it answered
    SEND_FAILED = 4,     // no running program with that signature, a text too long, or any other failure
};

int send_scripting_text(const std::string& signature, const std::string& text);
