#include "gui/bridge/processes.h"

#include <dirent.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/text_file.h"

namespace {

// The numeric entries of a /proc directory, in ascending order.
std::vector<int> numeric_entries(const char* directory) {
    std::vector<int> ids;
    DIR* dir = opendir(directory);
    if (!dir) return ids;
    while (dirent* entry = readdir(dir)) {
        char* end;
        long id = std::strtol(entry->d_name, &end, 10);
        if (*end == 0 && id > 0) ids.push_back(static_cast<int>(id));
    }
    closedir(dir);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The file's bytes; empty when it can not be read (a process that has ended).
std::string read_file(const std::string& path) {
    std::string bytes;
    if (!read_text_file(path, bytes)) bytes.clear();
    return bytes;
}

// The words of a process's command line, as the kernel keeps them (each ended by a zero byte),
// joined by blanks.
std::string command_line(int pid) {
    std::string words = read_file("/proc/" + std::to_string(pid) + "/cmdline");
    while (!words.empty() && words.back() == 0) words.pop_back();
    std::replace(words.begin(), words.end(), '\0', ' ');
    return words;
}

std::string thread_name(int tid) {
    std::string name = read_file("/proc/self/task/" + std::to_string(tid) + "/comm");
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

}  // namespace

int find_process(const std::string& name) {
    for (int pid : numeric_entries("/proc")) {
        std::string line = command_line(pid);
        if (!line.empty() && name.compare(0, line.size(), line) == 0) return pid;
    }
    return -1;
}

int find_own_thread(const std::string& name) {
    for (int tid : numeric_entries("/proc/self/task"))
        if (thread_name(tid) == name) return tid;
    return -1;
}

bool kill_process(int id) {
    // 0 and negative ids name whole process groups to kill(); they are no process.
    return id > 0 && kill(id, SIGKILL) == 0;
}
