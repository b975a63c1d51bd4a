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
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "gui/bridge/message_send.h"
#include "gui/bridge/signature.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t header_size = 4;
// Connections waiting to be accepted; senders beyond it wait for room, within their time limit.
constexpr int listen_backlog = 16;
// What the queue adds around each text.
const std::string text_start = "_Scripting:", text_end = "|";

// One sender's conversation: the length, then the text.
struct Sender {
    int fd;
    Clock::time_point last_heard;
    unsigned char header[header_size] = {};
    size_t header_read = 0;
    std::uint32_t length = 0;
    size_t reserved = 0;  // of the queue's room, from the header on
    std::string text;
};

struct Receiver {
    std::string socket_path;
    int listener = -1;
    int lock_file = -1;  // held for the program's life
    std::mutex lock;     // guards texts and reserved
    std::string texts;
    size_t reserved = 0;  // room promised to the texts still arriving
};

// Made once and never freed: its thread serves until the process ends.
Receiver* receiver = nullptr;

std::string failure(const std::string& what) { return what + ": " + std::strerror(errno); }

// Promises the queue's room to the sender's text, if the queue has it.
bool reserve(Sender& sender) {
    size_t needed = text_start.size() + sender.length + text_end.size();
    std::lock_guard<std::mutex> guard(receiver->lock);
    if (receiver->texts.size() + receiver->reserved + needed > most_queued_bytes) return false;
    receiver->reserved += needed;
    sender.reserved = needed;
    return true;
}

void finish(Sender& sender) {
    if (sender.reserved) {
        std::lock_guard<std::mutex> guard(receiver->lock);
        receiver->reserved -= sender.reserved;
    }
    close(sender.fd);
}

// Reads what the sender has sent; false once its conversation is over: its text is queued and
// answered, it went away, it announced more than a text may hold, or the queue has no room.
bool receive(Sender& sender) {
    char buffer[64 * 1024];
    ssize_t got = recv(sender.fd, buffer, sizeof buffer, 0);
    if (got < 0) return errno == EINTR || errno == EAGAIN;
    if (got == 0) return false;
    sender.last_heard = Clock::now();
    size_t at = 0, end = static_cast<size_t>(got);
    if (sender.header_read < header_size) {
        while (sender.header_read < header_size && at < end) sender.header[sender.header_read++] = buffer[at++];
        if (sender.header_read < header_size) return true;
        for (unsigned char byte : sender.header) sender.length = sender.length << 8 | byte;
        if (sender.length > most_scripting_text) return false;
        if (!reserve(sender)) {
            send(sender.fd, &answer_full, 1, MSG_NOSIGNAL);
            return false;
        }
    }
    // The text grows with what arrives, never ahead of it.
    sender.text.append(buffer + at, std::min<size_t>(sender.length - sender.text.size(), end - at));
    if (sender.text.size() < sender.length) return true;
    {
        std::lock_guard<std::mutex> guard(receiver->lock);
        receiver->texts += text_start + sender.text + text_end;
        receiver->reserved -= sender.reserved;
        sender.reserved = 0;
    }
    send(sender.fd, &answer_queued, 1, MSG_NOSIGNAL);
    return false;
}

// The milliseconds until the earliest of the senders' idle limits and the end of a pause in
// accepting; -1, to wait for ever, when there is none.
int milliseconds_to_wait(const std::vector<Sender>& senders, Clock::time_point accepting_again, Clock::time_point now) {
    Clock::time_point wake = Clock::time_point::max();
    for (const Sender& sender : senders) wake = std::min(wake, sender.last_heard + scripting_sender_idle_limit);
    if (accepting_again > now) wake = std::min(wake, accepting_again);
    if (wake == Clock::time_point::max()) return -1;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

void serve() {
    std::vector<Sender> senders;
    std::vector<pollfd> watched;
    Clock::time_point accepting_again{};
    for (;;) {
        Clock::time_point now = Clock::now();
        bool accepting = senders.size() < most_scripting_senders && now >= accepting_again;
        // poll passes over a negative descriptor: the listener waits while the receiver does not accept.
        watched.assign(1, pollfd{accepting ? receiver->listener : -1, POLLIN, 0});
        for (const Sender& sender : senders) watched.push_back({sender.fd, POLLIN, 0});
        if (poll(watched.data(), watched.size(), milliseconds_to_wait(senders, accepting_again, now)) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        now = Clock::now();
        for (size_t i = senders.size(); i-- > 0;) {
            Sender& sender = senders[i];
            bool goes_on = watched[i + 1].revents ? receive(sender) : now - sender.last_heard < scripting_sender_idle_limit;
            if (goes_on) continue;
            finish(sender);
            senders.erase(senders.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (watched[0].revents & POLLIN) {
            int fd = accept4(receiver->listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                    accepting_again = now + scripting_accept_pause;
                continue;
            }
            // Texts from other users' programs are refused.
            if (peer_is_same_user(fd)) senders.push_back(Sender{fd, now, {}, 0, 0, 0, {}});
            else close(fd);
        }
    }
}

// Where another user could write, another user could put a socket of theirs in the program's place
// and take the texts meant for it: the directory must be the user's own and closed to others. The
// reason it is not, or an empty text.
std::string unsafe_directory(const std::string& directory) {
    struct stat status {};
    if (stat(directory.c_str(), &status) != 0) return failure("can not examine the directory " + directory);
    if (!S_ISDIR(status.st_mode)) return directory + " is not a directory";
    if (status.st_uid != geteuid()) return "the directory " + directory + " belongs to another user";
    if (status.st_mode & (S_IWGRP | S_IWOTH)) return "others may write in the directory " + directory;
    return "";
}

// The runtime directory exists in a desktop session; elsewhere it is made, private to the user.
// Why it can not serve, or an empty text.
std::string provide_directory(const std::string& directory) {
    if (mkdir(directory.c_str(), S_IRWXU) != 0 && errno != EEXIST) return failure("can not make the directory " + directory);
    return unsafe_directory(directory);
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
    std::string path = scripting_socket_path(signature);
    if (path.empty()) return unreachable + "the directory " + directory + " has too long a name for a socket in it";
    if (std::string reason = provide_directory(directory); !reason.empty()) return unreachable + reason;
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
    receiver = new Receiver{path, listener, lock_file, {}, {}, 0};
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
