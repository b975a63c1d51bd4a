#include "indentation.h"

#include <algorithm>

#include "grammar.hpp"

namespace {

// Statements that open a block when they start a statement; an if opens one at its then.
bool opens_block(int kind) {
    return kind == tSUB || kind == tFOR || kind == tWHILE || kind == tREPEAT || kind == tDO || kind == tSWITCH;
}

bool closes_block(int kind) {
    return kind == tENDIF || kind == tENDSUB || kind == tSEND || kind == tNEXT || kind == tWEND || kind == tUNTIL ||
           kind == tLOOP;
}

// Parts of a block that stand one level out, as its opening line does.
bool divides_block(int kind) { return kind == tELSE || kind == tELSIF || kind == tCASE || kind == tDEFAULT; }

// A line number before the statement (10 print "x").
bool is_line_number(const Token& token) {
    return token.kind == tSYMBOL && std::all_of(token.text.begin(), token.text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A comment that the scanner knows only in the first column.
bool is_first_column_comment(const Token& token) { return token.kind == tSEP && (token.text[0] == '#' || token.text[0] == '\''); }

}  // namespace

std::vector<int> indent_levels(const TokenView& tokens, int line_count) {
    std::vector<int> levels(static_cast<std::size_t>(line_count), -1);
    int depth = 0;
    bool statement_start = true;
    int statement_kind = 0;  // the kind of the token that began the current statement
    int line = -1;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        bool first_on_line = tokens.line(i) != line;
        line = tokens.line(i);
        if (first_on_line) {
            bool blank_line = token.kind == tSEP && token.text == "\n";
            if (!blank_line && !is_first_column_comment(token)) {
                bool outdented = closes_block(token.kind) || divides_block(token.kind);
                levels[static_cast<std::size_t>(line)] = std::max(outdented ? depth - 1 : depth, 0);
            }
        }
        if (token.kind == tSEP) {
            statement_start = true;
            continue;
        }
        if (statement_start) {
            statement_kind = token.kind;
            if (opens_block(token.kind) || (token.kind == tEXPORT && tokens.kind_at(static_cast<std::ptrdiff_t>(i) + 1) == tSUB)) ++depth;
            if (closes_block(token.kind)) depth = std::max(depth - 1, 0);
            // The statement after a line number starts after it.
            statement_start = (first_on_line && is_line_number(token));
            continue;
        }
        if (token.kind == tTHEN && statement_kind == tIF) ++depth;
    }
    return levels;
}
