#include "gui/bridge/message_send.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "gui/bridge/signature.h"

namespace {

using Clock = std::chrono::steady_clock;

// How a step of the conversation ended.
enum class Outcome { DONE, CLOSED, TIMED_OUT };

// Closes the socket however the conversation ends.
struct Connection {
    int fd;
    ~Connection() {
        if (fd >= 0) close(fd);
    }
};

// Lets the socket's next call wait only until the deadline; false when it has passed.
bool wait_until(int fd, Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    timeval limit{static_cast<time_t>(left / 1000000), static_cast<suseconds_t>(left % 1000000)};
    return setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0 &&
           setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) == 0;
}

bool timed_out() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINPROGRESS; }

Outcome send_all(int fd, const char* bytes, size_t length, Clock::time_point deadline) {
    while (length > 0) {
        if (!wait_until(fd, deadline)) return Outcome::TIMED_OUT;
        ssize_t sent = send(fd, bytes, length, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && timed_out()) return Outcome::TIMED_OUT;
        if (sent <= 0) return Outcome::CLOSED;
        bytes += sent;
        length -= static_cast<size_t>(sent);
    }
    return Outcome::DONE;
}

Outcome receive_answer(int fd, char& answer, Clock::time_point deadline) {
    for (;;) {
        if (!wait_until(fd, deadline)) return Outcome::TIMED_OUT;
        ssize_t got = recv(fd, &answer, 1, 0);
        if (got == 1) return Outcome::DONE;
        if (got < 0 && errno == EINTR) continue;
        return got < 0 && timed_out() ? Outcome::TIMED_OUT : Outcome::CLOSED;
    }
}

}  // namespace

bool peer_is_same_user(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

int send_scripting_text(const std::string& signature, const std::string& text) {
    if (text.size() > most_scripting_text) return SEND_FAILED;
    std::string path = scripting_socket_path(signature);
    if (path.empty()) return SEND_FAILED;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    Clock::time_point deadline = Clock::now() + send_time_limit;

    Connection connection{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (connection.fd < 0 || !wait_until(connection.fd, deadline)) return SEND_FAILED;
    if (connect(connection.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return timed_out() ? SEND_TIMED_OUT : SEND_FAILED;
    // Another user may have put a socket of theirs where this user's program would listen.
    if (!peer_is_same_user(connection.fd)) return SEND_FAILED;

    uint32_t length = static_cast<uint32_t>(text.size());
    const char header[4] = {static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                            static_cast<char>(length >> 8), static_cast<char>(length)};
    Outcome sent = send_all(connection.fd, header, sizeof header, deadline);
    if (sent == Outcome::DONE) sent = send_all(connection.fd, text.data(), text.size(), deadline);
    if (sent == Outcome::TIMED_OUT) return SEND_TIMED_OUT;
    // A receiver that refuses the text answers without reading it, and the sending may have
    // failed for that: its answer still tells why.
    char answer;
    Outcome answered = receive_answer(connection.fd, answer, deadline);
    if (answered == Outcome::TIMED_OUT) return SEND_TIMED_OUT;
    if (answered == Outcome::CLOSED) return SEND_PORT_GONE;
    if (answer == answer_full) return SEND_QUEUE_FULL;
    return sent == Outcome::DONE && answer == answer_queued ? SEND_DELIVERED : SEND_PORT_GONE;
}
