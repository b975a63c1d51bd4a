#include "gui/bridge/signature.h"

#include <pwd.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Only the start of the program is searched, so that a signature deep in the text does not count.
constexpr size_t signature_window = 1024;

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string signature_in(std::string_view head) {
    constexpr std::string_view keyword = "mimetype";
    size_t at = lower_case(head).find(keyword);
    if (at == std::string::npos) return "";
    size_t open = head.find('"', at + keyword.size());
    if (open == std::string_view::npos) return "";
    size_t close = head.find('"', open + 1);
    if (close == std::string_view::npos) return "";
    return std::string(head.substr(open + 1, close - open - 1));
}

// FNV-1a: a short stable name for signatures too long for a socket path.
std::string hashed(const std::string& text) {
    unsigned long long hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", hash);
    return digits;
}

}  // namespace

std::string program_signature(std::string_view program) {
    std::string signature = signature_in(program.substr(0, signature_window));
    return signature.empty() ? default_signature : signature;
}

std::string runtime_directory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) return runtime;
    const char* temporary = std::getenv("TMPDIR");
    std::string directory = temporary && *temporary ? temporary : "/tmp";
    const passwd* user = getpwuid(geteuid());
    return directory + "/runtime-" + (user ? std::string(user->pw_name) : std::to_string(geteuid()));
}

std::string scripting_socket_path(const std::string& signature) {
    std::string directory = runtime_directory();
    // Characters that a file name can not hold, or that would make two signatures collide, are
    // written as %XX.
    std::string lower = lower_case(signature);
    std::string prefix = directory + "/vek-" + std::to_string(geteuid()) + "-";
    std::string path = prefix;
    for (unsigned char c : lower) {
        if (std::isalnum(c) || c == '.' || c == '-') {
            path += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            path += escaped;
        }
    }
    if (fits_socket_address(path)) return path;
    path = prefix + hashed(lower);
    return fits_socket_address(path) ? path : "";
}

bool fits_socket_address(const std::string& path) { return path.size() < sizeof(sockaddr_un{}.sun_path); }
