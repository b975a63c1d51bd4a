/*
 * Turns the facts of a compiled program into warnings placed on tokens of its text. The three
 * checks run in turn, read the same facts and tokens, and append to one findings vector. Facts
 * carry qualified names, while tokens are matched by the name as written, so written_name and
 * qualified_name translate between the two. A fact whose name can't be found on its line gives no
 * finding.
 */
#include "likely_mistakes.h"

#include <algorithm>

#include "grammar.hpp"

namespace {

constexpr char MAIN_PREFIX[] = "main.";

// Counts inserted, deleted and replaced letters while keeping one row of the table: before pass i,
// row[j] is the distance from the first i - 1 letters of a to the first j of b. "cuont" and
// "count" are 2 apart.
std::size_t edit_distance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous pass's row[j - 1], which the inner loop has already overwritten when
        // it is needed.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The assigned variable of the same type whose name is nearest, when one is near enough to be
// what was meant: one edit in a short name, else two or a third of its letters (two letters
// swapped are two edits).
std::string nearest_assigned(const std::string& name, const std::set<std::string>& assigned) {
    std::string best;
    std::size_t length = written_name(name).size();
    // Starts one past the limit, so that the strict comparison below still accepts the limit
    // itself: 3 letters allow 1 edit, 5 allow 2, 9 allow 3. A trailing $ counts as a letter.
    std::size_t best_distance = (length <= 3 ? 1 : std::max<std::size_t>(2, length / 3)) + 1;
    for (const std::string& candidate : assigned) {
        if ((candidate.back() == '$') != (name.back() == '$')) continue;
        std::size_t distance = edit_distance(written_name(name), written_name(candidate));
        // On a tie the earlier name in the set's order stays. If nothing is near enough, best
        // remains empty, which the caller takes as no suggestion.
        if (distance < best_distance) {
            best = candidate;
            best_distance = distance;
        }
    }
    return best;
}

void check_unassigned(const ProgramFacts& facts, const TokenView& tokens, std::vector<Finding>& findings) {
    for (const auto& [name, lines] : facts.read_at) {
        // An assignment anywhere is enough; whether it comes before the read is not looked at.
        if (facts.assigned.count(name)) continue;
        std::string written = written_name(name);
        std::string text = "'" + written + "' is read but never assigned, so it is always " +
                           (name.back() == '$' ? "empty" : "0");
        std::string nearest = nearest_assigned(name, facts.assigned);
        if (!nearest.empty()) text += "; did you mean '" + written_name(nearest) + "'?";
        for (int line : lines) {
            // A name followed by a parenthesis is an array or a call, not the plain variable that
            // the fact is about, so it is passed over.
            auto read = tokens.name_on_line(line - 1, written, [&](std::size_t i) { return tokens.kind_at(i + 1) != '('; });
            if (read) findings.push_back({tokens.range(*read), Severity::WARNING, text});
        }
    }
}

// The number of arguments between the parenthesis at open and its partner, or -1 when it has none.
int argument_count(const TokenView& tokens, std::size_t open) {
    // Only commas at depth 1 separate this call's arguments: (a, g(b, c)) has one of them and
    // gives 2. A separator before the closing parenthesis gives -1.
    int depth = 0, commas = 0;
    for (std::size_t i = open; i < tokens.size(); ++i) {
        int kind = tokens[i].kind;
        if (kind == tSEP) return -1;
        if (kind == '(') ++depth;
        // Empty parentheses need their own case, since no commas would otherwise count as one
        // argument.
        if (kind == ')' && --depth == 0) return i == open + 1 ? 0 : commas + 1;
        if (kind == ',' && depth == 1) ++commas;
    }
    return -1;
}

std::string arguments(int count) { return std::to_string(count) + (count == 1 ? " argument" : " arguments"); }

void check_argument_counts(const ProgramFacts& facts, const TokenView& tokens, std::vector<Finding>& findings) {
    // Written as i + 1 < size because size() - 1 would wrap round for an empty token list.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if ((tokens[i].kind != tSYMBOL && tokens[i].kind != tSTRSYM) || tokens[i + 1].kind != '(') continue;
        if (tokens.kind_at(static_cast<std::ptrdiff_t>(i) - 1) == tSUB) continue;  // its definition
        std::string name = qualified_name(tokens[i].text);
        auto sub = facts.subroutines.find(name);
        // Array elements look just like calls, so a name known as an array is left alone, as is
        // one that is no known subroutine.
        if (sub == facts.subroutines.end() || facts.arrays.count(name)) continue;
        int given = argument_count(tokens, i + 1);
        int declared = sub->second.parameters;
        if (given < 0 || given == declared) continue;
        findings.push_back({tokens.range(i), Severity::WARNING,
                            "sub '" + tokens[i].text + "' declares " + arguments(declared) + ", but this call passes " +
                                std::to_string(given) +
                                (given < declared ? ": the missing ones are 0 or empty" : ": the call stops with an error")});
    }
}

void check_missing_labels(const ProgramFacts& facts, const TokenView& tokens, std::vector<Finding>& findings) {
    for (const MissingLabel& jump : facts.missing_labels) {
        auto target = tokens.name_on_line(jump.line - 1, jump.name, [&](std::size_t i) {
            int before = tokens.kind_at(static_cast<std::ptrdiff_t>(i) - 1);
            // The comma admits the later names in a list of targets, such as b in "goto a, b".
            return before == tGOTO || before == tGOSUB || before == tRESTORE || before == ',';
        });
        std::string text = "there is no label '" + jump.name + "'" + (jump.in_subroutine ? " in this sub" : "") +
                           " for this " + jump.statement;
        if (target) findings.push_back({tokens.range(*target), Severity::WARNING, text});
    }
}

}  // namespace

std::string written_name(const std::string& qualified) {
    // rfind from position 0 tests only the start of the name. sizeof counts the closing null,
    // hence the - 1: five characters go, and main.x becomes x.
    return qualified.rfind(MAIN_PREFIX, 0) == 0 ? qualified.substr(sizeof MAIN_PREFIX - 1) : qualified;
}

std::string qualified_name(const std::string& written) {
    // A dot means that the name already carries its library, so lib.x stays as it is and x becomes
    // main.x.
    return written.find('.') != std::string::npos ? written : MAIN_PREFIX + written;
}

void check_compiled_program(const ProgramFacts& facts, const TokenView& tokens, std::vector<Finding>& findings) {
    check_unassigned(facts, tokens, findings);
    check_argument_counts(facts, tokens, findings);
    check_missing_labels(facts, tokens, findings);
}
