#include "program_tokens.h"


#include "engine/run_state.h"
#include "frontend/library.h"
#include "frontend/scanner.h"
#include "grammar.hpp"

std::vector<Token> scan_program_tokens(const std::string& text, const std::string& file_name) {
    std::vector<Token> tokens;
    open_main(&text, file_name);
    try {
        for (;;) {
            int kind = yylex();
            if (kind == tEOPROG) break;
            // An import that failed ends yylex with 0; scanning goes on after the library's name.
            if (kind == 0) continue;
            std::string written = last_token_text();
            if (kind == tIMPORT && include_stack_ptr == 1) {
                // The library's text is the scanner's buffer now; the name was the last thing
                // read from the main program's, right after its previous token.
                std::size_t after = tokens.empty() ? 0 : tokens.back().offset + tokens.back().length;
                std::size_t blanks = written.find_first_not_of(" \t\v\f\r");
                std::string name = written.substr(blanks);
                tokens.push_back({kind, text.find(written, after) + blanks, name.size(), name});
                continue;
            }
            if (include_stack_ptr != 0 || written.empty()) continue;
            tokens.push_back({kind, token_offset(), written.size(), written});
        }
    } catch (const ProgramEnd&) {
        // The scanner gave up (an import without a name); what it read so far stands.
    }
    return tokens;
}

bool is_separator(const Token& token) { return token.kind == tSEP; }

bool is_name(const Token& token) {
    return token.kind == tSYMBOL || token.kind == tSTRSYM || token.kind == tDIGITS;
}
