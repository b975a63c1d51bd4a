// Runs one program to its end or to a time limit, feeding its standard input and collecting its
// standard output and standard error.
#pragma once

#include <chrono>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace golden {

struct ChildRequest {
    std::filesystem::path program;  // run as given, without a PATH search
    std::vector<std::string> arguments;  // after argv[0], which is the program itself
    std::filesystem::path working_directory;
    std::vector<std::pair<std::string, std::string>> environment;  // added to or replacing ours
    std::string standard_input;  // all of it; the child sees end of input after it
    std::chrono::seconds time_limit;
};

struct ChildResult {
    std::string standard_output;
    std::string standard_error;
    bool timed_out = false;  // killed at the time limit
    int exit_code = -1;      // when the child exited by itself
    int signal = 0;          // when a signal ended it (not set for a timeout)
};

// The program could not be started at all.
class ChildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The child gets its own process group, so that at the time limit whatever it started is killed
// with it.
ChildResult run_child(const ChildRequest& request);

// Reports how the run ended when that is not an exit with expected_exit; true when it is.
bool report_ending(std::ostream& out, const ChildResult& result, int expected_exit, int time_limit_seconds);

}  // namespace golden
