/*
 * Compares two lists of lines and prints the changes that lead from one to the other. Lines shared
 * at both ends are set aside, a table of common subsequence lengths is filled from the end
 * backwards, and a forward walk over it gives the changes in order. When the table would be too
 * large, the walk lists the expected middle lines and then the actual ones. The changes only view
 * the strings passed in, so both lists must outlive them.
 */
#include "line_diff.h"

#include <algorithm>
#include <cstdio>

namespace golden {
namespace {

// Beyond this many cells the table of common lengths would not fit comfortably in memory; such
// a middle part is then reported as replaced as a whole, which is still a correct diff.
constexpr std::size_t MAX_TABLE_CELLS = std::size_t{1} << 22;

// A report longer than this helps nobody; the rest is counted instead of listed.
constexpr std::size_t MAX_LISTED_CHANGES = 100;

std::string quoted(std::string_view text) {
    // Bytes are taken as unsigned so that those from 0x80 up, such as UTF-8 text, are not negative
    // and pass through unchanged.
    std::string result = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': result += "\\\""; break;
            case '\\': result += "\\\\"; break;
            case '\t': result += "\\t"; break;
            case '\r': result += "\\r"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    // Room for the backslash, the x, two hex digits and the closing null; c is at
                    // most 0x7f here.
                    char escape[5];
                    std::snprintf(escape, sizeof escape, "\\x%02x", c);
                    result += escape;
                } else {
                    result += static_cast<char>(c);
                }
        }
    }
    return result + "\"";
}

}  // namespace

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.emplace_back(text, start, end - start);
        // Without a final line end this becomes size + 1, which ends the loop. "a\n\nb" gives "a",
        // "" and "b"; empty text gives no lines.
        start = end + 1;
    }
    return lines;
}

std::vector<LineChange> diff_lines(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    // Lines shared at both ends need no table.
    std::size_t head = 0;
    while (head < expected.size() && head < actual.size() && expected[head] == actual[head]) ++head;
    std::size_t tail = 0;
    // The head is subtracted so that no line counts for both ends: "a", "a" against "a" has head 1
    // and tail 0.
    while (tail < expected.size() - head && tail < actual.size() - head &&
           expected[expected.size() - 1 - tail] == actual[actual.size() - 1 - tail])
        ++tail;
    const std::size_t rows = expected.size() - head - tail;
    const std::size_t columns = actual.size() - head - tail;

    // common[i][j]: length of the longest common subsequence of the middle parts from i and j on.
    const bool use_table = (rows + 1) * (columns + 1) <= MAX_TABLE_CELLS;
    // The extra row and column stay zero; they stand for an empty rest, where the backward fill
    // starts.
    std::vector<std::size_t> common(use_table ? (rows + 1) * (columns + 1) : 0);
    auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return common[i * (columns + 1) + j]; };
    if (use_table) {
        for (std::size_t i = rows; i-- > 0;)
            for (std::size_t j = columns; j-- > 0;)
                at(i, j) = expected[head + i] == actual[head + j] ? at(i + 1, j + 1) + 1
                                                                  : std::max(at(i + 1, j), at(i, j + 1));
    }

    std::vector<LineChange> changes;
    std::size_t i = 0, j = 0;
    while (i < rows || j < columns) {
        const std::size_t e = head + i, a = head + j;
        if (use_table && i < rows && j < columns && expected[e] == actual[a]) {
            ++i, ++j;
        } else if (i < rows && (j == columns || !use_table || at(i + 1, j) >= at(i, j + 1))) {
            changes.push_back({true, e + 1, expected[e]});
            ++i;
        } else {
            changes.push_back({false, a + 1, actual[a]});
            ++j;
        }
    }
    return changes;
}

bool report_differences(std::ostream& out, std::string_view output_name, const std::vector<std::string>& expected,
                        const std::vector<std::string>& actual) {
    std::vector<LineChange> changes = diff_lines(expected, actual);
    if (changes.empty()) return true;
    out << output_name << " differs (" << expected.size() << " line(s) expected, " << actual.size()
        << " written):\n";
    for (std::size_t k = 0; k < changes.size() && k < MAX_LISTED_CHANGES; ++k) {
        const LineChange& change = changes[k];
        out << (change.expected_side ? "  - expected line " : "  + actual   line ") << change.line << ": "
            << quoted(change.text) << "\n";
    }
    if (changes.size() > MAX_LISTED_CHANGES)
        out << "  ... and " << changes.size() - MAX_LISTED_CHANGES << " more changed line(s)\n";
    return false;
}

}  // namespace golden
