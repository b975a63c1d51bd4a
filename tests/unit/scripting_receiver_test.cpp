// The receiver of other programs' texts: a sender that announces more than one text may hold is
// dropped at once, without the receiver waiting for or keeping its bytes, and texts that fit still
// arrive afterwards.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gui/bridge/message_send.h"
#include "gui/bridge/scripting_receiver.h"
#include "gui/bridge/signature.h"

namespace {

int connect_to(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Whether the other side closes the connection, without answering, within the time. Closed with
// bytes of ours unread, the connection is reset rather than ended.
bool closed_unanswered(int fd, int milliseconds) {
    pollfd watched{fd, POLLIN, 0};
    if (poll(&watched, 1, milliseconds) != 1) return false;
    char byte;
    ssize_t got = recv(fd, &byte, 1, 0);
    return got == 0 || (got < 0 && errno == ECONNRESET);
}

}  // namespace

TEST(ScriptingReceiverTest, DropsASenderThatAnnouncesTooMuch) {
    char directory[] = "/tmp/vek-receiver-test-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    setenv("XDG_RUNTIME_DIR", directory, 1);
    const std::string signature = "application/x-vnd.vek-unit-receiver";
    ASSERT_EQ(start_scripting_receiver(signature), "");

    int hostile = connect_to(scripting_socket_path(signature));
    ASSERT_GE(hostile, 0);
    const unsigned char announcement[] = {0xff, 0xff, 0xff, 0xff};
    ASSERT_EQ(send(hostile, announcement, sizeof announcement, 0), 4);
    const std::string stream(64 * 1024, 'x');
    send(hostile, stream.data(), stream.size(), MSG_NOSIGNAL);
    EXPECT_TRUE(closed_unanswered(hostile, 5000));
    close(hostile);

    EXPECT_EQ(send_scripting_text(signature, std::string(most_scripting_text + 1, 'x')), SEND_FAILED);
    EXPECT_EQ(send_scripting_text(signature, "after"), SEND_DELIVERED);
    EXPECT_EQ(take_scripting_texts(), "_Scripting:after|");
    stop_scripting_receiver();
    std::string socket = scripting_socket_path(signature);
    unlink((socket + ".lock").c_str());
    rmdir(directory);
}
