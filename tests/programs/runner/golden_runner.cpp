// Runs one golden program and checks it against the expectations in its own comments.
//
//   golden_runner VEK_BINARY FILE.vek
//
// The program runs as `vek [vek-args] NAME.vek [args]` in its own directory. Exit status 0 when
// standard output, standard error and the exit code are as expected; 1 with a report of the
// differences when not; 2 when the program cannot be checked at all (bad directive, no binary).
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "child_process.h"
#include "directives.h"
#include "line_diff.h"

namespace {

constexpr int CHECK_PASSED = 0;
constexpr int CHECK_FAILED = 1;
constexpr int CANNOT_CHECK = 2;

golden::ChildRequest request_for(const std::filesystem::path& vek, const std::filesystem::path& program,
                                 const golden::Expectations& expected) {
    golden::ChildRequest request;
    request.program = vek;
    request.arguments = expected.vek_args;
    request.arguments.push_back(program.filename().string());
    request.arguments.insert(request.arguments.end(), expected.args.begin(), expected.args.end());
    request.working_directory = program.parent_path();
    request.environment = expected.environment;
    for (const std::string& line : expected.stdin_lines) request.standard_input += line + "\n";
    request.time_limit = std::chrono::seconds(expected.timeout_seconds);
    return request;
}

// A runtime directory of the run's own, where GUI programs keep the socket that other programs
// send to: a program that sends to its own signature must meet itself there, not a twin of it that
// another test, or another checkout's suite, runs at the same time. A program whose directives
// name a runtime directory keeps that one.
class PrivateRuntimeDirectory {
public:
    explicit PrivateRuntimeDirectory(golden::ChildRequest& request) {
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: golden_runner VEK_BINARY FILE.vek\n";
        return CANNOT_CHECK;
    }
    try {
        // Absolute, because the program runs in its own directory.
        const std::filesystem::path vek = std::filesystem::absolute(argv[1]).lexically_normal();
        const std::filesystem::path program = std::filesystem::absolute(argv[2]).lexically_normal();
        golden::Expectations expected = golden::read_expectations(program);
        golden::ChildRequest request = request_for(vek, program, expected);
        PrivateRuntimeDirectory runtime(request);
        golden::ChildResult result = golden::run_child(request);

        // Every check runs, so that one report shows all that went wrong.
        bool passed = golden::report_ending(std::cout, result, expected.exit_code, expected.timeout_seconds);
        passed &= golden::report_differences(std::cout, "standard output", expected.stdout_lines,
                                             golden::split_lines(result.standard_output));
        passed &= golden::report_differences(std::cout, "standard error", expected.stderr_lines,
                                             golden::split_lines(result.standard_error));
        if (passed) return CHECK_PASSED;
        std::cout << "FAILED: " << argv[2] << "\n";
        return CHECK_FAILED;
    } catch (const std::runtime_error& error) {  // a bad directive, a binary that does not run, ...
        std::cerr << "golden_runner: " << error.what() << "\n";
    }
    return CANNOT_CHECK;
}
