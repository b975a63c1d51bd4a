/*
 * Turns a page into a list of examples in two passes: the page is first cut into fenced blocks,
 * then the blocks are taken in page order and the first word of each decides its use. A vek or
 * console block starts a new example, while stdin, output and error blocks are attached to the
 * last one, so their place on the page matters. A flag carried from block to block says whether
 * such a block may still follow. Breaches found on the way throw with the page and line in the
 * message.
 */
#include "page_examples.h"

#include <fstream>
#include <sstream>

namespace docs {
namespace {

constexpr std::string_view fence = "```";

// One fenced block before its meaning is decided. read_blocks refuses a fence without a word, so
// words[0] exists in each block it returns.
struct Block {
    int line = 0;
    std::vector<std::string> words;  // of the info string: the language, then its attributes
    std::string text;
};

std::vector<std::string> split_at_blanks(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Every fenced block of the page. A fence must start its line: an indented one would be a block
// that no one checks.
std::vector<Block> read_blocks(const std::filesystem::path& page) {
    std::ifstream in(page);
    if (!in) throw std::runtime_error("cannot read " + page.string());
    std::vector<Block> blocks;
    bool inside = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::string where = page.string() + ":" + std::to_string(number) + ": ";
        size_t indent = line.find_first_not_of(" \t");
        // Only checked outside a block, so an indented fence inside one stays part of its text.
        if (!inside && indent != std::string::npos && indent > 0 && line.compare(indent, fence.size(), fence) == 0)
            throw ConventionError(where + "a fence must start its line");
        if (!line.starts_with(fence)) {
            // getline drops the line end, so it is put back; a last line without one gains it.
            if (inside) blocks.back().text += line + "\n";
            continue;
        }
        if (inside) {
            // A second opening fence such as "```vek" inside a block ends up here, so a forgotten
            // closing fence is reported instead of swallowing the next block.
            if (line != fence) throw ConventionError(where + "a closing fence has nothing after it");
            inside = false;
            continue;
        }
        Block block;
        block.line = number;
        block.words = split_at_blanks(line.substr(fence.size()));
        if (block.words.empty()) throw ConventionError(where + "a block needs a language (vek, console, text, ...)");
        blocks.push_back(block);
        inside = true;
    }
    // inside is set only after a block was pushed, so back() has a block to name.
    if (inside) throw ConventionError(page.string() + ":" + std::to_string(blocks.back().line) + ": block never closed");
    return blocks;
}

// Reads the words after vek from left to right; both compile-only and file= set the kind, so the
// later one decides.
Example program_example(const Block& block, const std::string& where) {
    Example example;
    example.line = block.line;
    example.text = block.text;
    for (size_t i = 1; i < block.words.size(); ++i) {
        const std::string& word = block.words[i];
        if (word == "compile-only") {
            example.kind = ExampleKind::compile_only;
        } else if (word == "offscreen") {
            example.offscreen = true;
        } else if (word.starts_with("file=")) {
            example.kind = ExampleKind::saved_file;
            example.file_name = word.substr(5);
            if (example.file_name.empty() || example.file_name.find('/') != std::string::npos)
                throw ConventionError(where + "file= needs a plain file name");
        } else if (word.starts_with("exit=")) {
            try {
                example.exit_code = std::stoi(word.substr(5));
            } catch (const std::logic_error&) {
                throw ConventionError(where + "exit= needs a number, not '" + word.substr(5) + "'");
            }
        } else {
            throw ConventionError(where + "unknown word '" + word + "' after vek");
        }
    }
    return example;
}

}  // namespace

std::vector<Example> read_examples(const std::filesystem::path& page) {
    std::vector<Example> examples;
    // Whether the last example can still take a stdin, output or error block.
    bool open_for_results = false;
    for (const Block& block : read_blocks(page)) {
        std::string where = page.string() + ":" + std::to_string(block.line) + ": ";
        const std::string& language = block.words[0];
        if (language == "vek") {
            examples.push_back(program_example(block, where));
            // Stays true for a compile-only block, so that a result block after it gets the more
            // exact message below.
            open_for_results = examples.back().kind != ExampleKind::saved_file;
        } else if (language == "console") {
            if (block.words.size() > 1) throw ConventionError(where + "console takes no words after it");
            Example example;
            example.kind = ExampleKind::console;
            example.line = block.line;
            example.text = block.text;
            examples.push_back(example);
            open_for_results = false;
        } else if (language == "stdin" || language == "output" || language == "error") {
            // The flag starts false and is set only after a push, so back() is not reached with an
            // empty list.
            if (!open_for_results) throw ConventionError(where + language + " must follow a vek block that is run");
            Example& example = examples.back();
            if (example.kind == ExampleKind::compile_only) throw ConventionError(where + "a compile-only block has no " + language);
            if (language == "stdin") {
                if (example.output || example.error) throw ConventionError(where + "stdin comes before output and error");
                example.standard_input = block.text;
            } else if (language == "output") {
                // The optional tells an empty output block from none, so a second block is refused
                // even after an empty one.
                if (example.output || example.error) throw ConventionError(where + "output comes once, before error");
                example.output = block.text;
            } else {
                if (example.error) throw ConventionError(where + "error comes once");
                example.error = block.text;
            }
        } else if (language == "text" || language == "sh") {
            // Prose blocks end the group: an output block after them no longer belongs to the
            // program above.
            open_for_results = false;
        } else {
            throw ConventionError(where + "'" + language + "' blocks are neither run nor allowed; use vek, console, sh or text");
        }
    }
    return examples;
}

}  // namespace docs
