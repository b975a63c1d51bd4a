/*
 * Reads a test program's source and collects what its `//` comments ask for: expected output and
 * exit code, input, arguments, environment and time limit. read_expectations goes through the file
 * line by line, find_directive takes at most one directive from a line, and Reading::apply adds it
 * to the expectations, so repeated directives add up in file order. Malformed directives throw a
 * DirectiveError, to which read_expectations adds the path and line number.
 */
#include "directives.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

namespace golden {
namespace {

enum class Directive { expect, expect_error, expect_exit, stdin_line, vek_args, args, env, timeout };

struct DirectiveName {
    std::string_view name;
    Directive kind;
};

// The order of entries does not matter, although "expect" also begins "expect error": a name
// matches only when a colon follows it directly.
constexpr DirectiveName DIRECTIVE_NAMES[] = {
    {"expect", Directive::expect},         {"expect error", Directive::expect_error},
    {"expect exit", Directive::expect_exit}, {"stdin", Directive::stdin_line},
    {"vek-args", Directive::vek_args},     {"args", Directive::args},
    {"env", Directive::env},               {"timeout", Directive::timeout},
};

struct Found {
    Directive kind;
    std::string text;
};

// The first `//` comment of the line that holds a directive, with the directive's text: what
// follows the colon, less exactly one blank. Earlier `//` that start no directive (for example
// inside a string literal) are passed over.
std::optional<Found> find_directive(std::string_view line) {
    for (std::size_t slashes = line.find("//"); slashes != std::string_view::npos;
         slashes = line.find("//", slashes + 2)) {
        std::size_t start = line.find_first_not_of(" \t", slashes + 2);
        // Only blanks follow, so there can be no later `//` either.
        if (start == std::string_view::npos) return std::nullopt;
        std::string_view rest = line.substr(start);
        for (const DirectiveName& directive : DIRECTIVE_NAMES) {
            // The prefix test must come first: it ensures that the name's length is within rest,
            // beyond which substr would throw.
            if (!rest.starts_with(directive.name) || rest.substr(directive.name.size(), 1) != ":")
                continue;
            std::string_view text = rest.substr(directive.name.size() + 1);
            // Further blanks belong to the text: `expect:  5` expects " 5".
            if (text.starts_with(' ')) text.remove_prefix(1);
            // The text is copied because the view points into the caller's line, which the next
            // read overwrites.
            return Found{directive.kind, std::string(text)};
        }
    }
    return std::nullopt;
}

// The whole text as a decimal integer, or nothing when it is not one.
std::optional<int> parse_integer(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports overflow as an error and accepts neither a leading blank nor a plus sign.
    // The end check refuses trailing characters, as in "5s".
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Largest magnitude a process exit status can carry; -1 and 255 are the same status.
constexpr int MAX_EXIT_STATUS = 255;

// The expectations read so far, and which of the once-only directives were seen.
struct Reading {
    Expectations expected;
    // Separate flags are needed because a stored exit code or timeout does not show whether a
    // directive set it.
    bool exit_seen = false;
    bool timeout_seen = false;

    // Takes the directive by value so that line texts can be moved into the lists.
    void apply(Found found) {
        switch (found.kind) {
            case Directive::expect: expected.stdout_lines.push_back(std::move(found.text)); break;
            case Directive::expect_error: expected.stderr_lines.push_back(std::move(found.text)); break;
            case Directive::stdin_line: expected.stdin_lines.push_back(std::move(found.text)); break;
            case Directive::vek_args: append_words(expected.vek_args, found.text); break;
            case Directive::args: append_words(expected.args, found.text); break;
            case Directive::expect_exit: read_exit_code(found.text); break;
            case Directive::timeout: read_timeout(found.text); break;
            case Directive::env: read_variable(found.text); break;
        }
    }

private:
    static void append_words(std::vector<std::string>& words, const std::string& text) {
        for (std::string& word : split_words(text)) words.push_back(std::move(word));
    }

    void read_exit_code(const std::string& text) {
        if (exit_seen) throw DirectiveError("a second 'expect exit' directive");
        std::optional<int> code = parse_integer(text);
        // The empty result is tested first, as reading its value would be undefined.
        if (!code || *code < -MAX_EXIT_STATUS || *code > MAX_EXIT_STATUS)
            throw DirectiveError("'expect exit' needs an integer from -" + std::to_string(MAX_EXIT_STATUS) +
                                 " to " + std::to_string(MAX_EXIT_STATUS) + ", not '" + text + "'");
        // The process status keeps the low eight bits, so exit -1 shows as 255.
        expected.exit_code = *code & MAX_EXIT_STATUS;
        exit_seen = true;
    }

    void read_timeout(const std::string& text) {
        if (timeout_seen) throw DirectiveError("a second 'timeout' directive");
        std::optional<int> seconds = parse_integer(text);
        // Zero is refused along with negative numbers.
        if (!seconds || *seconds <= 0)
            throw DirectiveError("'timeout' needs a positive number of seconds, not '" + text + "'");
        expected.timeout_seconds = *seconds;
        timeout_seen = true;
    }

    void read_variable(const std::string& text) {
        std::size_t equals = text.find('=');
        // The first equals sign divides the text, so `A=b=c` sets A to "b=c". An empty value is
        // allowed, an empty name is not.
        if (equals == 0 || equals == std::string::npos)
            throw DirectiveError("'env' needs NAME=VALUE, not '" + text + "'");
        expected.environment.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    }
};

}  // namespace

// Splits at blanks and tabs, except inside single quotes, which are dropped. Quoted and plain
// parts that touch form one word: `a'b c'd ''` gives "ab cd" and an empty word.
std::vector<std::string> split_words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;  // also true for a word made only of quotes, such as ''
    bool quoted = false;
    for (char c : text) {
        if (quoted) {
            // Inside quotes each character but the closing quote is literal, a backslash included,
            // so a quoted part cannot contain a single quote.
            if (c == '\'') quoted = false;
            else word += c;
        } else if (c == '\'') {
            quoted = true;
            in_word = true;
        } else if (c == ' ' || c == '\t') {
            if (in_word) words.push_back(std::move(word));
            // A moved-from string has no specified content, so it must be cleared before the next
            // word starts.
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (quoted) throw DirectiveError("unterminated single quote in '" + text + "'");
    // The last word has no blank after it to end it.
    if (in_word) words.push_back(std::move(word));
    return words;
}

Expectations read_expectations(const std::filesystem::path& program) {
    // Reads errno when called, so it has to be called straight after the failure.
    auto cannot_read = [&] { return DirectiveError("cannot read " + program.string() + ": " + std::strerror(errno)); };
    std::ifstream in(program, std::ios::binary);
    if (!in) throw cannot_read();
    Reading reading;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();  // programs may have carriage-return line ends
        std::optional<Found> found = find_directive(line);
        if (!found) continue;
        try {
            reading.apply(std::move(*found));
        } catch (const DirectiveError& error) {
            throw DirectiveError(program.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    // getline also stops at the normal end of the file; bad() picks out a real read error, which
    // would otherwise pass as a shorter program.
    if (in.bad()) throw cannot_read();
    return reading.expected;
}

}  // namespace golden
