// The examples of a documentation page, read from its fenced code blocks (the convention is
// written down in docs/README.md).
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace docs {

enum class ExampleKind {
    program,       // ```vek: run as prog.vek
    compile_only,  // ```vek compile-only: compiled with -check, not run
    saved_file,    // ```vek file=NAME: saved as NAME for later examples, not run
    console,       // ```console: "$ " lines run by bash, the other lines their output
};

struct Example {
    ExampleKind kind = ExampleKind::program;
    int line = 0;                           // of the opening fence, counted from 1
    std::string text;                       // the block's lines, each with its line end
    std::string file_name;                  // for saved_file
    bool offscreen = false;                 // run with QT_QPA_PLATFORM=offscreen
    int exit_code = 0;                      // exit=N
    std::string standard_input;             // a ```stdin block that follows
    std::optional<std::string> output;      // a ```output block that follows
    std::optional<std::string> error;       // a ```error block that follows
};

// A block that breaks the convention; the message names the page and line.
class ConventionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The page's examples in page order. Throws ConventionError for a block the checker cannot obey
// and std::runtime_error for an unreadable page.
std::vector<Example> read_examples(const std::filesystem::path& page);

}  // namespace docs
