// The hints after a parse error. Each rule looks at the token the error was found at, the token
// before it, the blocks still open and the tokens the parser could have taken; the first rule that
// fits gives the one hint.
#include "frontend/parse_hints.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/diagnostics.h"
#include "frontend/open_blocks.h"
#include "frontend/scanner.h"
#include "grammar.hpp"

namespace {

struct SeenToken {
    int token = 0;
    std::string text;
};

// The last two tokens, taking turns in two places whose texts keep their buffers: remembering a
// token allocates nothing once the texts have grown.
SeenToken seen_tokens[2];
int last_seen = 0;
SeenToken& last_token() { return seen_tokens[last_seen]; }
SeenToken& token_before_last() { return seen_tokens[1 - last_seen]; }

bool expects(const std::vector<std::string>& expected, const char* name) {
    return std::find(expected.begin(), expected.end(), name) != expected.end();
}

// A reserved word as written: letters, digits and "_", maybe a "$" at the end. Names, numbers
// written in digits, docu lines and separators (rem, //) are not.
bool is_reserved_word(const SeenToken& seen) {
    switch (seen.token) {
        case tSYMBOL: case tSTRSYM: case tDOCU: case tIMPORT: case tLABEL: case tEOPROG: case tSEP:
            return false;
        default:
            break;
    }
    const std::string& t = seen.text;
    if (t.empty() || !std::isalpha(static_cast<unsigned char>(t[0]))) return false;
    size_t end = t.back() == '$' ? t.size() - 1 : t.size();
    return std::all_of(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(end),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// What the word would have named, told by the word before it.
const char* named_thing(int token_before) {
    switch (token_before) {
        case tSUB: return "a subroutine";
        case tDIM: return "an array";
        case tGOTO: case tGOSUB: case tLABEL: case tRESTORE: return "a label";
        default: return "a variable";
    }
}

std::string reserved_word_hint(const std::string& word, int token_before) {
    bool string_name = word.back() == '$';
    std::string stem = string_name ? word.substr(0, word.size() - 1) : word;
    return word + " is a reserved word of vek and cannot name " + named_thing(token_before) + "; call it " + stem +
           "_" + (string_name ? "$" : "") + " or another name";
}

// A word that ends a block, or goes inside one only (else, case), and the kind of that block.
std::optional<BlockKind> block_of_word(int token) {
    switch (token) {
        case tENDIF: case tELSE: case tELSIF: return BlockKind::If;
        case tNEXT: return BlockKind::For;
        case tWEND: return BlockKind::While;
        case tUNTIL: return BlockKind::Repeat;
        case tLOOP: return BlockKind::Do;
        case tENDSUB: return BlockKind::Sub;
        case tSEND: case tCASE: case tDEFAULT: return BlockKind::Switch;
        default: return std::nullopt;
    }
}

// The word as the hint names it: the closing word of its block, or else, elsif, case, default.
std::string block_word(int token, BlockKind kind) {
    switch (token) {
        case tELSE: return "else";
        case tELSIF: return "elsif";
        case tCASE: return "case";
        case tDEFAULT: return "default";
        default: return block_words(kind).closing;
    }
}

std::string open_block_hint(const OpenBlock& open, const std::string& before_what) {
    const BlockWords& words = block_words(open.kind);
    return format("the %s opened in line %d has no %s before %s", words.opening, open.line, words.closing,
                  before_what.c_str());
}

// A word of a block where the innermost open block is another one, or where none of its kind is open.
std::optional<std::string> block_hint(int token) {
    if (token == tEOPROG && innermost_block()) return open_block_hint(*innermost_block(), "the end of the program");
    std::optional<BlockKind> kind = block_of_word(token);
    if (!kind) return std::nullopt;
    std::string word = block_word(token, *kind);
    if (!block_is_open(*kind)) {
        std::string hint = word + " belongs to " + block_words(*kind).described + ", and none is open here";
        if (*kind == BlockKind::If)
            hint += token == tENDIF ? "; an if without then ends with its line"
                                    : "; an if without then ends with its line and has no else";
        return hint;
    }
    // An if without then takes the statements up to the end of its line, a closing word too.
    if (fi_pending > 0 && *kind != BlockKind::If)
        return "an if without then takes the rest of its line, this " + word + " too; put " + word +
               " on a line of its own, or write if ... then ... endif";
    const OpenBlock* open = innermost_block();
    if (open->kind == *kind) return std::nullopt;
    return open_block_hint(*open, "this " + word);
}

// A binary operator: a place where an expression may go on expects all of them.
bool is_operator(const std::string& name) {
    static const char* const operators[] = {"tOR", "tAND", "tNEQ", "tGEQ", "tLEQ", "tLTN", "tGTN",
                                            "tEQU", "'-'", "'+'", "'*'", "'/'", "tPOW"};
    return std::find(std::begin(operators), std::end(operators), name) != std::end(operators);
}

// The few tokens that are worth naming on their own, as they are written.
std::optional<std::string> spelled(const std::string& name) {
    static const struct {
        const char* name;
        const char* written;
    } words[] = {{"')'", "\")\""},   {"'('", "\"(\""},      {"','", "\",\""},     {"tEQU", "\"=\""},
                 {"tTO", "\"to\""},  {"tTHEN", "\"then\""}, {"tAS", "\"as\""},    {"tFOR", "\"for\""},
                 {"tSTEP", "\"step\""}};
    for (const auto& w : words)
        if (name == w.name) return std::string(w.written);
    return std::nullopt;
}

// What the parser could have taken here, when that is a short list a learner can read: a value,
// a name, a few words. A longer or mixed list gives no hint.
std::optional<std::string> expected_hint(const std::vector<std::string>& expected) {
    std::vector<std::string> readable;
    bool has_number = expects(expected, "tFNUM"), has_string = expects(expected, "tSTRING");
    bool value = has_number || has_string;
    if (has_number && has_string) readable.push_back("a value");
    else if (has_number) readable.push_back("a number");
    else if (has_string) readable.push_back("a string");
    else if (expects(expected, "tSYMBOL")) readable.push_back("a name");
    bool value_goes_on = expects(expected, "'+'");
    for (const std::string& name : expected) {
        if (value_goes_on && is_operator(name)) continue;
        std::optional<std::string> written = spelled(name);
        // Functions, names, "(" and "-" are the beginnings of the value named already.
        if (value && (!written || name == "'('")) continue;
        if (written) readable.push_back(*written);
        else if (name != "tSYMBOL" && name != "tSTRSYM") return std::nullopt;
    }
    if (readable.empty() || readable.size() > 3) return std::nullopt;
    std::string list = readable[0];
    for (size_t i = 1; i < readable.size(); ++i) list += (i + 1 == readable.size() ? " or " : ", ") + readable[i];
    return "vek expected " + list + " here";
}

// Where the parser could only have ended the statement: it has taken the statement so far as
// complete (an empty one at the start of a line), so the word that came was not one it could start.
bool only_the_statement_could_end(const std::vector<std::string>& expected) {
    return std::all_of(expected.begin(), expected.end(),
                       [](const std::string& name) { return name == "tSEP" || name == "tEOPROG"; });
}

// Words that only stand inside a statement or a block (then, to, next), and that nobody would
// choose as a name: where one of them came instead of a value or a statement, the value or the
// statement is missing. (step is a name a program would like to use.)
bool is_part_of_statement(int token) {
    switch (token) {
        case tTHEN: case tTO: case tAS: case tUSING: case tREADING: case tWRITING:
            return true;
        default:
            return block_of_word(token).has_value();
    }
}

// Whether the word at the error was most likely meant as a name.
bool meant_as_name(const SeenToken& word, const std::vector<std::string>& expected) {
    if (!is_reserved_word(word)) return false;
    bool name_fits = expects(expected, "tSYMBOL") || expects(expected, "tSTRSYM");
    bool value_fits = expects(expected, "tFNUM") || expects(expected, "tSTRING");
    if (name_fits && !value_fits) return true;  // after dim, sub, for: only a name goes there
    if (is_part_of_statement(word.token)) return false;
    return name_fits || only_the_statement_could_end(expected);
}

std::optional<std::string> hint_for(const std::vector<std::string>& expected) {
    if (meant_as_name(last_token(), expected)) return reserved_word_hint(last_token().text, token_before_last().token);
    if (std::optional<std::string> hint = block_hint(last_token().token)) return hint;
    // A word that starts a statement of its own (line input, data, end), used as a variable.
    if (last_token().token == tEQU && is_reserved_word(token_before_last()))
        return reserved_word_hint(token_before_last().text, 0);
    return expected_hint(expected);
}

}  // namespace

int remember_token(int token) {
    last_seen = 1 - last_seen;
    last_token().token = token;
    last_token().text.assign(last_token_view());
    return token;
}

std::string hint_in_error_line() {
    if (token_before_last().token == tWHILE) return " (the condition after while goes in parentheses: while (...))";
    if (token_before_last().token == tUNTIL) return " (the condition after until goes in parentheses: until (...))";
    return "";
}

void hint_after_parse_error(const std::vector<std::string>& expected) {
    if (!hint_in_error_line().empty()) return;  // the error line says it already
    if (std::optional<std::string> hint = hint_for(expected)) error(INFO, *hint);
}

void hint_block_left_open() {
    if (const OpenBlock* open = innermost_block()) error(INFO, open_block_hint(*open, "the end of the program"));
}
