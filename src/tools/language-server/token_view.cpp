/*
 * Pairs each token with its starting line once, so that lookups by line or offset are binary
 * searches. Both rely on the tokens standing in offset order. The view keeps only a reference to
 * the line index, which must outlive it.
 */
#include "token_view.h"

#include <algorithm>

TokenView::TokenView(std::vector<Token> tokens, const LineIndex& index) : tokens_(std::move(tokens)), index_(index) {
    lines_.reserve(tokens_.size());
    for (const Token& token : tokens_) lines_.push_back(index.at(token.offset).line);
}

int TokenView::kind_at(std::ptrdiff_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= tokens_.size()) return 0;
    return tokens_[static_cast<std::size_t>(i)].kind;
}

std::optional<std::size_t> TokenView::name_on_line(int line, const std::string& text,
                                                   const std::function<bool(std::size_t)>& accept) const {
    auto first = std::lower_bound(lines_.begin(), lines_.end(), line);
    for (auto i = static_cast<std::size_t>(first - lines_.begin()); i < tokens_.size() && lines_[i] == line; ++i) {
        if (is_name(tokens_[i]) && tokens_[i].text == text && accept(i)) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> TokenView::token_at(std::size_t offset) const {
    auto after = std::upper_bound(tokens_.begin(), tokens_.end(), offset,
                                  [](std::size_t o, const Token& t) { return o < t.offset; });
    if (after == tokens_.begin()) return std::nullopt;
    auto i = static_cast<std::size_t>(after - tokens_.begin()) - 1;
    // The end itself counts, so an offset just behind a name finds it; where two tokens touch, the
    // later one wins.
    return offset <= tokens_[i].offset + tokens_[i].length ? std::optional(i) : std::nullopt;
}
