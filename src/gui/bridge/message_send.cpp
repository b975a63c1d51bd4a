/*
 * Delivers one text over a fresh local stream connection: it connects to the path derived from the
 * signature, sends a length header and the text, then blocks for the receiver's one-byte answer.
 * Failures up to and including the connect return SEND_FAILED, later ones SEND_PORT_GONE.
 */
#include "gui/bridge/message_send.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "gui/bridge/signature.h"

namespace {

// Closes the socket however the conversation ends.
struct Connection {
    int fd;
    ~Connection() {
        if (fd >= 0) close(fd);
    }
};

// send may take only part of the bytes, so the loop advances by what was taken. MSG_NOSIGNAL turns
// a vanished receiver into a false result instead of a SIGPIPE, which would by default end the
// program.
bool send_all(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t sent = send(fd, bytes, length, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes += sent;
        length -= static_cast<size_t>(sent);
    }
    return true;
}

}  // namespace

int send_scripting_text(const std::string& signature, const std::string& text) {
    if (text.size() > most_scripting_text) return SEND_FAILED;
    std::string path = scripting_socket_path(signature);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    Connection connection{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (connection.fd < 0) return SEND_FAILED;
    if (connect(connection.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return SEND_FAILED;

    uint32_t length = static_cast<uint32_t>(text.size());
    // A text of 300 bytes is announced as 0, 0, 1, 44.
    const char header[4] = {static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                            static_cast<char>(length >> 8), static_cast<char>(length)};
    if (!send_all(connection.fd, header, sizeof header) || !send_all(connection.fd, text.data(), text.size()))
        return SEND_PORT_GONE;
    // The answer comes once the text is queued; there is no time limit.
    char answer;
    ssize_t got;
    do {
        got = recv(connection.fd, &answer, 1, 0);
    } while (got < 0 && errno == EINTR);
    // A got of 0 means the connection closed without an answer.
    return got == 1 ? SEND_DELIVERED : SEND_PORT_GONE;
}
