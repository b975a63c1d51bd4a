// The receiver of other programs' texts and the sender, against senders and listeners that do not
// keep to the conversation: what they can make the receiver hold, how long they can keep it or a
// sender waiting, and whose socket a sender talks to.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "gui/bridge/message_send.h"
#include "gui/bridge/scripting_receiver.h"
#include "gui/bridge/signature.h"

namespace {

using namespace std::chrono_literals;

sockaddr_un address_of(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

int connect_to(const std::string& path) {
    sockaddr_un address = address_of(path);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Whether the other side closes the connection, without answering, within the time. Closed with
// bytes of ours unread, the connection is reset rather than ended.
bool closed_unanswered(int fd, std::chrono::milliseconds within) {
    pollfd watched{fd, POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(within.count())) != 1) return false;
    char byte;
    ssize_t got = recv(fd, &byte, 1, 0);
    return got == 0 || (got < 0 && errno == ECONNRESET);
}

size_t open_descriptors() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                             std::filesystem::directory_iterator()));
}

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A runtime directory of the test's own, and the signature's socket in it.
class ScriptingTest : public ::testing::Test {
protected:
    const std::string signature = "application/x-vnd.vek-unit-receiver";
    std::string directory;
    std::string socket_path;

    void SetUp() override {
        char name[] = "/tmp/vek-receiver-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        directory = name;
        setenv("XDG_RUNTIME_DIR", name, 1);
        socket_path = scripting_socket_path(signature);
    }
    void TearDown() override {
        stop_scripting_receiver();
        std::filesystem::remove_all(directory);
    }
    void start() { ASSERT_EQ(start_scripting_receiver(signature), ""); }
};

}  // namespace

TEST_F(ScriptingTest, DropsASenderThatAnnouncesTooMuch) {
    start();
    int hostile = connect_to(socket_path);
    ASSERT_GE(hostile, 0);
    const unsigned char announcement[] = {0xff, 0xff, 0xff, 0xff};
    ASSERT_EQ(send(hostile, announcement, sizeof announcement, 0), 4);
    const std::string stream(64 * 1024, 'x');
    send(hostile, stream.data(), stream.size(), MSG_NOSIGNAL);
    EXPECT_TRUE(closed_unanswered(hostile, 5000ms));
    close(hostile);

    EXPECT_EQ(send_scripting_text(signature, std::string(most_scripting_text + 1, 'x')), SEND_FAILED);
    EXPECT_EQ(send_scripting_text(signature, "after"), SEND_DELIVERED);
    EXPECT_EQ(take_scripting_texts(), "_Scripting:after|");
}

// A program that never reads message$ takes texts only until its queue is full; the sender of the
// next one learns that it was not delivered, and once message$ has taken the queue there is room.
TEST_F(ScriptingTest, RefusesWhatTheQueueHasNoRoomFor) {
    start();
    const std::string longest(most_scripting_text, 'x');
    const size_t queued_size = longest.size() + std::string("_Scripting:|").size();
    size_t delivered = 0;
    int result;
    while ((result = send_scripting_text(signature, longest)) == SEND_DELIVERED && delivered <= most_queued_bytes / queued_size)
        ++delivered;
    EXPECT_EQ(result, SEND_QUEUE_FULL);
    EXPECT_EQ(delivered, most_queued_bytes / queued_size);
    EXPECT_EQ(take_scripting_texts().size(), delivered * queued_size);
    EXPECT_EQ(send_scripting_text(signature, "after"), SEND_DELIVERED);
    EXPECT_EQ(take_scripting_texts(), "_Scripting:after|");
}

TEST_F(ScriptingTest, DropsASilentSender) {
    start();
    int silent = connect_to(socket_path);
    ASSERT_GE(silent, 0);
    ASSERT_EQ(send(silent, "\0\0", 2, 0), 2);
    EXPECT_TRUE(closed_unanswered(silent, scripting_sender_idle_limit + 3000ms));
    close(silent);
}

// However many senders connect, the receiver holds a descriptor for at most so many of them.
TEST_F(ScriptingTest, ServesABoundedNumberOfSenders) {
    start();
    const size_t before = open_descriptors();
    std::vector<int> senders;
    for (size_t i = 0; i < most_scripting_senders + 8; ++i) {
        int fd = connect_to(socket_path);
        ASSERT_GE(fd, 0);
        send(fd, "\0\0", 2, 0);
        senders.push_back(fd);
    }
    const size_t served = before + senders.size() + most_scripting_senders;
    for (int tries = 0; tries < 100 && open_descriptors() < served; ++tries) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(open_descriptors(), served);
    for (int fd : senders) close(fd);
}

// Out of descriptors, the receiver waits before it accepts again instead of spinning on the
// failure, and serves again once descriptors are free.
TEST_F(ScriptingTest, PausesAcceptingWithoutDescriptors) {
    start();
    int waiting = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(waiting, 0);
    rlimit limits{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limits), 0);
    int lowest_free = dup(0);
    ASSERT_GE(lowest_free, 0);
    close(lowest_free);
    rlimit exhausted = limits;
    exhausted.rlim_cur = static_cast<rlim_t>(lowest_free);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &exhausted), 0);
    sockaddr_un address = address_of(socket_path);
    ASSERT_EQ(connect(waiting, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    double cpu_before = cpu_seconds();
    std::this_thread::sleep_for(1s);
    double cpu_spent = cpu_seconds() - cpu_before;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limits), 0);
    EXPECT_LT(cpu_spent, 0.25);
    close(waiting);
    EXPECT_EQ(send_scripting_text(signature, "after"), SEND_DELIVERED);
    EXPECT_EQ(take_scripting_texts(), "_Scripting:after|");
}

// A listener that takes the connection and never answers holds the sender only for its time limit.
TEST_F(ScriptingTest, SendGivesUpOnASilentListener) {
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = address_of(socket_path);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    EXPECT_EQ(send_scripting_text(signature, "unheard"), SEND_TIMED_OUT);
    close(listener);
}

// Another user's socket where this user's program would listen gets nothing: the sender checks
// who listens before it sends. Needs root, to listen as another user.
TEST_F(ScriptingTest, SendsOnlyToAListenerOfTheSameUser) {
    if (geteuid() != 0) GTEST_SKIP() << "listening as another user needs root";
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = address_of(socket_path);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // Listens as nobody, takes one conversation and answers it as delivered; its exit status
        // is the number of bytes it received.
        alarm(10);
        if (setuid(65534) != 0 || listen(listener, 1) != 0 || write(ready[1], "", 1) != 1) _exit(100);
        int fd = accept(listener, nullptr, nullptr);
        if (fd < 0) _exit(101);
        int received = 0;
        char buffer[256];
        ssize_t got;
        while (received < 4 + 6 && (got = recv(fd, buffer, sizeof buffer, 0)) > 0) received += static_cast<int>(got);
        send(fd, &answer_queued, 1, MSG_NOSIGNAL);
        _exit(received);
    }
    close(listener);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(send_scripting_text(signature, "secret"), SEND_FAILED);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bytes the other user received";
    close(ready[0]);
    close(ready[1]);
}
