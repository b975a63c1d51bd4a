#include "gui/bridge/scripting_receiver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "gui/bridge/message_send.h"
#include "gui/bridge/signature.h"

namespace {

constexpr size_t header_size = 4;
// Connections waiting to be accepted; senders beyond it retry the connection.
constexpr int listen_backlog = 16;

// One sender's conversation: the length, then the text.
struct Sender {
    int fd;
    unsigned char header[header_size] = {};
    size_t header_read = 0;
    std::uint32_t length = 0;
    std::string text;
};

struct Receiver {
    std::string socket_path;
    int listener = -1;
    int lock_file = -1;  // held for the program's life
    std::mutex lock;     // guards texts
    std::string texts;
};

// Made once and never freed: its thread serves until the process ends.
Receiver* receiver = nullptr;

std::string failure(const std::string& what) { return what + ": " + std::strerror(errno); }

// Texts from other users' programs are refused: only the user's own programs may talk to this one.
bool same_user(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// Reads what the sender has sent; false once its conversation is over: its text is queued and
// answered, it went away, or it announced more than a text may hold.
bool receive(Sender& sender) {
    char buffer[64 * 1024];
    ssize_t got = recv(sender.fd, buffer, sizeof buffer, 0);
    if (got < 0) return errno == EINTR || errno == EAGAIN;
    if (got == 0) return false;
    size_t at = 0, end = static_cast<size_t>(got);
    if (sender.header_read < header_size) {
        while (sender.header_read < header_size && at < end) sender.header[sender.header_read++] = buffer[at++];
        if (sender.header_read < header_size) return true;
        for (unsigned char byte : sender.header) sender.length = sender.length << 8 | byte;
        if (sender.length > most_scripting_text) return false;
    }
    // The text grows with what arrives, never ahead of it.
    sender.text.append(buffer + at, std::min<size_t>(sender.length - sender.text.size(), end - at));
    if (sender.text.size() < sender.length) return true;
    {
        std::lock_guard<std::mutex> guard(receiver->lock);
        receiver->texts += "_Scripting:" + sender.text + "|";
    }
    send(sender.fd, "", 1, MSG_NOSIGNAL);
    return false;
}

void serve() {
    std::vector<Sender> senders;
    std::vector<pollfd> watched;
    for (;;) {
        watched.assign(1, pollfd{receiver->listener, POLLIN, 0});
        for (const Sender& sender : senders) watched.push_back({sender.fd, POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        for (size_t i = senders.size(); i-- > 0;) {
            if (watched[i + 1].revents == 0 || receive(senders[i])) continue;
            close(senders[i].fd);
            senders.erase(senders.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (watched[0].revents & POLLIN) {
            int fd = accept4(receiver->listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) continue;
            if (same_user(fd)) senders.push_back(Sender{fd, {}, 0, 0, {}});
            else close(fd);
        }
    }
}

// The runtime directory exists in a desktop session; elsewhere it is made, private to the user.
bool provide_directory(const std::string& directory) {
    return mkdir(directory.c_str(), S_IRWXU) == 0 || errno == EEXIST;
}

int listen_at(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(fd, listen_backlog) != 0) {
        int reason = errno;
        close(fd);
        errno = reason;
        return -1;
    }
    return fd;
}

}  // namespace

std::string start_scripting_receiver(const std::string& signature) {
    const std::string unreachable = "other programs can not send texts to this one: ";
    std::string directory = runtime_directory();
    if (!provide_directory(directory)) return unreachable + failure("can not make the directory " + directory);
    std::string path = scripting_socket_path(signature);
    int lock_file = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_file < 0) return unreachable + failure("can not make " + path + ".lock");
    if (flock(lock_file, LOCK_EX | LOCK_NB) != 0) {
        bool taken = errno == EWOULDBLOCK;
        std::string reason = failure("can not lock " + path + ".lock");
        close(lock_file);
        if (!taken) return unreachable + reason;
        // Programs without a signature of their own share the default one; only the first is
        // reachable, and the others need not hear of it.
        if (signature == default_signature) return "";
        return unreachable + "another running program has the signature " + signature;
    }
    // Holding the lock, whatever socket is there was left by a program that has ended.
    unlink(path.c_str());
    int listener = listen_at(path);
    if (listener < 0) {
        std::string reason = failure("can not listen on " + path);
        close(lock_file);
        return unreachable + reason;
    }
    receiver = new Receiver{path, listener, lock_file, {}, {}};
    std::thread(serve).detach();
    return "";
}

std::string take_scripting_texts() {
    if (!receiver) return "";
    std::lock_guard<std::mutex> guard(receiver->lock);
    return std::exchange(receiver->texts, std::string());
}

void stop_scripting_receiver() {
    if (receiver) unlink(receiver->socket_path.c_str());
}
