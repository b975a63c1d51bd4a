// A runtime directory of a child's own, where GUI programs keep the socket that other programs
// send to: a program that sends to its own signature must meet itself there, not a twin of it that
// another test, or another checkout's suite, runs at the same time. A request that names a runtime
// directory keeps that one.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "child_process.h"

namespace golden {

class PrivateRuntimeDirectory {
public:
    explicit PrivateRuntimeDirectory(ChildRequest& request) {
        for (const auto& [name, value] : request.environment) {
            if (name == "XDG_RUNTIME_DIR") return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "vek-golden-runtime-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a runtime directory in " + pattern);
        directory_ = pattern;
        request.environment.emplace_back("XDG_RUNTIME_DIR", directory_);
    }
    ~PrivateRuntimeDirectory() {
        std::error_code ignored;  // a directory left behind in /tmp harms no later run
        if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
    }
    PrivateRuntimeDirectory(const PrivateRuntimeDirectory&) = delete;
    PrivateRuntimeDirectory& operator=(const PrivateRuntimeDirectory&) = delete;

private:
    std::string directory_;
};

}  // namespace golden
