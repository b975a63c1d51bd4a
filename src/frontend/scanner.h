// The scanner's interface to the rest of the front end.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

extern int yylineno;
extern int flex_line;
extern int fi_pending;
extern int include_stack_ptr;

int yylex();
void yyerror(const char* message);

// Scans the main program from text (a whole file, the -execute text or the embedded program).
void scan_main_text(const std::string& text);
// Scans the main program from standard input, line by line (an empty line ends it).
void scan_main_stdin();
// Scans a string compiled at run time.
void open_string(const std::string& text);
// Pushes a library's text as the new innermost buffer.
void scan_library_text(const std::string& text, int depth);
// Texts that the scanner and the parser's rules hand between rules (names, digits, string literals,
// docu lines) stay valid until the compilation has ended, when the compiler forgets them: the
// commands keep copies of their own.
char* keep_text(std::string_view text);
void forget_kept_texts();
// Where the current token starts in the text of the active buffer.
std::size_t token_offset();
// The text of the last token, for syntax error reports.
const char* last_token_text();
// The same as a view into the scanner's buffer, valid until the next token is read.
std::string_view last_token_view();
