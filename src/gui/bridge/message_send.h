// Sending a text to another running program (`message send`): the receiver queues it for its
// `message$` as "_Scripting:" text "|". Each program that runs its GUI listens on a local socket
// named from its signature.
//
// On the socket a sender writes the text's length as four bytes, most significant first, then the
// text; the receiver answers one byte, answer_queued once the text is queued or answer_full when
// its queue has no room for it, and closes the connection.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

// The longest text one `message send` carries. A receiver drops a sender that announces more,
// so that nobody can make it hold more than this for one conversation.
constexpr std::uint32_t most_scripting_text = 16 * 1024 * 1024;

// The bytes a receiver holds for texts that its `message$` has not taken yet, with those still
// arriving: a program that never reads `message$` must not grow without end. Four of the longest
// texts fit; a text beyond that is refused until `message$` takes the queue.
constexpr std::size_t most_queued_bytes = 4 * (std::size_t{most_scripting_text} + 64);

// How long one `message send` may take, connecting, sending and waiting for the answer: a receiver
// that stops reading or answering must not hold the sender for ever. The receiver's own limits
// (scripting_receiver.h) end a conversation well before.
constexpr auto send_time_limit = std::chrono::seconds(5);

constexpr char answer_queued = 0;
constexpr char answer_full = 1;

// Result codes of the scripting messages these stand in for.
enum MessageSendResult {
    SEND_DELIVERED = 0,
    SEND_PORT_GONE = 1,   // the receiver went away before it answered
    SEND_QUEUE_FULL = 2,  // the receiver's queue has no room for the text (the send would block)
    SEND_TIMED_OUT = 3,   // the receiver did not answer within send_time_limit
    SEND_FAILED = 4,      // no running program of this user with that signature, a text too long,
                          // or any other failure
};

int send_scripting_text(const std::string& signature, const std::string& text);

// Whether the program at the other end of the connected local socket runs as this user: texts
// pass only between one user's programs, in both directions.
bool peer_is_same_user(int fd);
