#include "engine/installation.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The library directory below a data directory (share/ or $XDG_DATA_HOME).
constexpr const char* library_below_data = "/vek/lib";
constexpr const char* machine_library_directory = "/usr/local/share/vek/lib";

std::string user_library_directory() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (data_home && data_home[0] == '/') return std::string(data_home) + library_below_data;
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share" + library_below_data;
    return "";
}

std::vector<std::string> find_library_directories() {
    std::vector<std::string> found;
    auto add = [&found](const std::string& directory) {
        if (!directory.empty() && std::find(found.begin(), found.end(), directory) == found.end())
            found.push_back(directory);
    };
    add(user_library_directory());
    add(machine_library_directory);
    std::string beside = executable_directory();
    if (!beside.empty()) {
        // The installation's directory, without the "bin/.." that reaching it takes, so that it
        // reads as the place it is and matches the others when it is one of them.
        char resolved[PATH_MAX];
        std::string own = beside + "/" VEK_LIBRARY_FROM_BIN;
        add(realpath(own.c_str(), resolved) ? std::string(resolved) : own);
    }
    return found;
}

}  // namespace

std::string executable_directory() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof path)) return "";
    std::string exe(path, static_cast<size_t>(length));
    return exe.substr(0, exe.find_last_of('/'));
}

const std::vector<std::string>& default_library_directories() {
    static const std::vector<std::string> directories = find_library_directories();
    return directories;
}

std::string default_library_directories_text() {
    std::string text;
    for (const std::string& directory : default_library_directories()) {
        if (!text.empty()) text += ':';
        text += directory;
    }
    return text;
}
