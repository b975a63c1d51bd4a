// Runs the examples of one documentation page and checks what they print against the page.
//
//   doc_examples VEK_BINARY PAGE.md
//
// The examples run one after another in a fresh directory of their own, so that a file one of them
// saves is there for the later ones. Exit status 0 when every example does what the page shows;
// 1 with a report per example that does not; 2 when the page breaks the convention.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "child_process.h"
#include "line_diff.h"
#include "page_examples.h"
#include "private_runtime.h"

namespace {

constexpr int CHECK_PASSED = 0;
constexpr int CHECK_FAILED = 1;
constexpr int CANNOT_CHECK = 2;
// Examples are short; a slow machine under the sanitizers still runs one in well under this.
constexpr int TIME_LIMIT_SECONDS = 10;
constexpr const char* program_file = "prog.vek";

namespace fs = std::filesystem;

// A directory that lives as long as the object.
struct ScratchDirectory {
    fs::path path;
    ScratchDirectory() {
        std::string pattern = (fs::temp_directory_path() / "vek-docs.XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
        path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

void save(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// A console block as one bash script: its "$ " lines, with what they print merged into one stream
// as on a terminal; and the lines it should print.
void split_console(const std::string& text, std::string& script, std::string& expected) {
    script = "exec 2>&1\n";
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        if (line.starts_with("$ ")) script += line.substr(2) + "\n";
        else expected += line + "\n";
    }
}

golden::ChildRequest request_for(const fs::path& vek, const fs::path& directory, const docs::Example& example,
                                 std::string& expected_output) {
    golden::ChildRequest request;
    request.working_directory = directory;
    request.time_limit = std::chrono::seconds(TIME_LIMIT_SECONDS);
    if (example.kind == docs::ExampleKind::console) {
        std::string script;
        split_console(example.text, script, expected_output);
        request.program = "/bin/bash";
        request.arguments = {"-c", script};
        // The vek under test is the one a "$ vek" line finds.
        std::string search = vek.parent_path().string();
        if (const char* path = std::getenv("PATH")) {
            search += ':';
            search += path;
        }
        request.environment.emplace_back("PATH", search);
        return request;
    }
    save(directory / program_file, example.text);
    request.program = vek;
    if (example.kind == docs::ExampleKind::compile_only) request.arguments.push_back("-check");
    request.arguments.push_back(program_file);
    request.standard_input = example.standard_input;
    if (example.offscreen) request.environment.emplace_back("QT_QPA_PLATFORM", "offscreen");
    expected_output = example.output.value_or("");
    return request;
}

// Runs one example; reports and returns false when it does not do what the page shows.
bool check(const fs::path& vek, const fs::path& page, const fs::path& directory, const docs::Example& example) {
    if (example.kind == docs::ExampleKind::saved_file) {
        save(directory / example.file_name, example.text);
        return true;
    }
    std::string expected_output;
    golden::ChildRequest request = request_for(vek, directory, example, expected_output);
    golden::PrivateRuntimeDirectory runtime(request);
    golden::ChildResult result = golden::run_child(request);
    std::ostringstream report;
    bool console = example.kind == docs::ExampleKind::console;
    bool passed = console || golden::report_ending(report, result, example.exit_code, TIME_LIMIT_SECONDS);
    // A compile-only example prints what -check says; only that it compiles cleanly counts.
    if (example.kind != docs::ExampleKind::compile_only)
        passed &= golden::report_differences(report, "output", golden::split_lines(expected_output),
                                             golden::split_lines(result.standard_output));
    passed &= golden::report_differences(report, "standard error", golden::split_lines(example.error.value_or("")),
                                         golden::split_lines(result.standard_error));
    if (!passed) std::cout << page.string() << ":" << example.line << ": example does not do what the page shows\n" << report.str();
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: doc_examples VEK_BINARY PAGE.md\n";
        return CANNOT_CHECK;
    }
    try {
        const fs::path vek = fs::absolute(argv[1]).lexically_normal();
        const fs::path page = argv[2];
        std::vector<docs::Example> examples = docs::read_examples(page);
        ScratchDirectory directory;
        bool passed = true;
        for (const docs::Example& example : examples) passed &= check(vek, page, directory.path, example);
        return passed ? CHECK_PASSED : CHECK_FAILED;
    } catch (const std::runtime_error& error) {  // the convention broken, a page or binary missing, ...
        std::cerr << "doc_examples: " << error.what() << "\n";
    }
    return CANNOT_CHECK;
}
