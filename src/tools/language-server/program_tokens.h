// The main program's text as vek's own scanner cuts it into tokens, with where each one stands.
// The scanner keeps its state in globals: scan only in the analysis process.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct Token {
    int kind = 0;             // the parser's token number (grammar.hpp), or the character itself
    std::size_t offset = 0;   // in the main program's text
    std::size_t length = 0;
    std::string text;         // as written
};

// Every token of the main program's own text; imported libraries are scanned (their import
// statements need them) but their tokens are left out. The tokens that the scanner makes up
// without text (the end of a short if at a line end) are left out too. An import statement is one
// token, tIMPORT, whose text is the library's name.
std::vector<Token> scan_program_tokens(const std::string& text, const std::string& file_name);

// Whether the token is a separator: a line end, a colon or a comment.
bool is_separator(const Token& token);
// Whether the token is a name: a variable, array, subroutine or label.
bool is_name(const Token& token);
