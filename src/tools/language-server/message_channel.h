// JSON-RPC messages with Content-Length framing, read from one file descriptor and written to
// another.
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class MessageChannel {
public:
    MessageChannel(int in, int out) : in_(in), out_(out) {}

    // The next message, waiting at most timeout_ms for it (-1: as long as it takes); none when
    // the time ran out or the input has ended. A message that is not JSON is reported on
    // standard error and skipped.
    std::optional<nlohmann::json> next(int timeout_ms);
    bool ended() const { return ended_; }
    void send(const nlohmann::json& message);

private:
    // A whole message from the bytes read so far, when they hold one.
    std::optional<std::string> take_message();

    int in_;
    int out_;
    std::string pending_;
    bool ended_ = false;
};
