// The expectations a golden program states about its own run, read from its `//` comments.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace golden {

// Without a `// timeout:` directive a program gets this long; enough for the slowest golden
// program under the sanitizers, short enough that a hanging one does not stall the suite.
constexpr int DEFAULT_TIMEOUT_SECONDS = 10;

struct Expectations {
    std::vector<std::string> stdout_lines;  // `// expect:`
    std::vector<std::string> stderr_lines;  // `// expect error:`; none means stderr must be empty
    int exit_code = 0;                      // `// expect exit:`
    std::vector<std::string> stdin_lines;   // `// stdin:`, each fed with a line end
    std::vector<std::string> vek_args;      // `// vek-args:`, put before the file name
    std::vector<std::string> args;          // `// args:`, put after the file name
    std::vector<std::pair<std::string, std::string>> environment;  // `// env: NAME=VALUE`
    int timeout_seconds = DEFAULT_TIMEOUT_SECONDS;                  // `// timeout:`
};

// A directive that cannot be obeyed; the message names the file and line.
class DirectiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads every directive of the program file, in order. Throws DirectiveError for an unreadable
// file or a malformed directive.
Expectations read_expectations(const std::filesystem::path& program);

// Splits a directive's text into words at blanks and tabs; single quotes group blanks into a
// word and are removed ('print 1' is one word, a'b c' is "ab c"). Throws DirectiveError (without
// location) for an unterminated quote.
std::vector<std::string> split_words(const std::string& text);

}  // namespace golden
