/*
 * Cuts a byte stream into JSON messages and writes JSON back with the same framing. next
 * alternates between take_message, which removes a whole message from the front of pending_, and a
 * read that appends bytes there, so a message may come in pieces or several in one read. End of
 * input, a failed read or a failed write sets ended_, yet messages already buffered are still
 * handed out.
 */
#include "message_channel.h"

#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char HEADER_END[] = "\r\n\r\n";
constexpr char LENGTH_FIELD[] = "content-length:";

// The Content-Length of a header block; header names are case-insensitive.
std::optional<std::size_t> content_length(const std::string& headers) {
    // Only the search uses the lowered copy; it has the same length, so the offset also fits the
    // original, where the number is read.
    std::string lower = headers;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t field = lower.find(LENGTH_FIELD);
    if (field == std::string::npos) return std::nullopt;
    return std::strtoul(headers.c_str() + field + sizeof LENGTH_FIELD - 1, nullptr, 10);
}

}  // namespace

std::optional<std::string> MessageChannel::take_message() {
    for (;;) {
        std::size_t end = pending_.find(HEADER_END);
        if (end == std::string::npos) return std::nullopt;
        std::size_t body = end + sizeof HEADER_END - 1;
        auto length = content_length(pending_.substr(0, end));
        if (!length) {
            std::fprintf(stderr, "vek-language-server: a message without Content-Length was skipped\n");
            pending_.erase(0, body);
            continue;
        }
        // Nothing is removed until the body is complete; the header is simply read again after
        // more bytes arrive.
        if (pending_.size() < body + *length) return std::nullopt;
        std::string message = pending_.substr(body, *length);
        // With "Content-Length: 2" the header ends at 17, the body starts at 21 and 23 bytes go.
        pending_.erase(0, body + *length);
        return message;
    }
}

std::optional<nlohmann::json> MessageChannel::next(int timeout_ms) {
    for (;;) {
        // Buffered messages come before polling, because poll sees only bytes not yet read from
        // the descriptor.
        if (auto message = take_message()) {
            try {
                return nlohmann::json::parse(*message);
            } catch (const nlohmann::json::parse_error& e) {
                std::fprintf(stderr, "vek-language-server: a message that is not JSON was skipped: %s\n", e.what());
                continue;
            }
        }
        if (ended_) return std::nullopt;
        pollfd input{in_, POLLIN, 0};
        int ready = poll(&input, 1, timeout_ms);
        if (ready < 0 && errno == EINTR) continue;
        // A poll failure other than an interruption goes on to read, whose result then decides.
        if (ready == 0) return std::nullopt;
        char buffer[65536];
        ssize_t n = read(in_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) std::fprintf(stderr, "vek-language-server: reading the client: %s\n", std::strerror(errno));
            ended_ = true;
            continue;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

void MessageChannel::send(const nlohmann::json& message) {
    // The replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw.
    std::string body = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string framed = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    // write may take only part of the bytes, so the loop goes on from where it stopped.
    for (std::size_t written = 0; written < framed.size();) {
        ssize_t n = write(out_, framed.data() + written, framed.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::fprintf(stderr, "vek-language-server: writing to the client: %s\n", std::strerror(errno));
            ended_ = true;
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}
