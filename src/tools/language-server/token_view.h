// The main program's tokens together with the lines they stand on, for the checks that look at
// the tokens around a name.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "program_tokens.h"
#include "text_positions.h"

class TokenView {
public:
    TokenView(std::vector<Token> tokens, const LineIndex& index);

    const std::vector<Token>& tokens() const { return tokens_; }
    std::size_t size() const { return tokens_.size(); }
    const Token& operator[](std::size_t i) const { return tokens_[i]; }
    // The kind of the token at i, or 0 past either end.
    int kind_at(std::ptrdiff_t i) const;
    Range range(std::size_t i) const { return index_.range(tokens_[i].offset, tokens_[i].length); }
    // The line (from 0) that the token starts on.
    int line(std::size_t i) const { return lines_[i]; }
    // The first name on the line (from 0) written as text for which accept holds.
    std::optional<std::size_t> name_on_line(int line, const std::string& text,
                                            const std::function<bool(std::size_t)>& accept) const;
    // Index of the token that starts at or contains the offset.
    std::optional<std::size_t> token_at(std::size_t offset) const;

private:
    std::vector<Token> tokens_;
    std::vector<int> lines_;
    const LineIndex& index_;
};
