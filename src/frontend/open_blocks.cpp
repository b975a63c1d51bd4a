// The record of open blocks, for the hints after a parse error.
#include "frontend/open_blocks.h"

#include <algorithm>
#include <vector>

#include "frontend/compiler.h"
#include "frontend/scanner.h"

namespace {

std::vector<OpenBlock> open_blocks;

struct EndCount {
    int* missing;
    int* line;
};

// The counter and line of a kind's missing-end report; a switch has none.
EndCount end_count(BlockKind kind) {
    switch (kind) {
        case BlockKind::If: return {&missing_endif, &missing_endif_line};
        case BlockKind::For: return {&missing_next, &missing_next_line};
        case BlockKind::While: return {&missing_wend, &missing_wend_line};
        case BlockKind::Repeat: return {&missing_until, &missing_until_line};
        case BlockKind::Do: return {&missing_loop, &missing_loop_line};
        case BlockKind::Sub: return {&missing_endsub, &missing_endsub_line};
        case BlockKind::Switch: break;
    }
    return {nullptr, nullptr};
}

}  // namespace

void open_block(BlockKind kind) {
    open_blocks.push_back({kind, yylineno});
    EndCount count = end_count(kind);
    if (!count.missing) return;
    ++*count.missing;
    *count.line = yylineno;
}

void close_block(BlockKind kind) {
    // The grammar closes only the innermost block, so the record's last entry is of this kind.
    if (!open_blocks.empty()) open_blocks.pop_back();
    EndCount count = end_count(kind);
    if (count.missing) --*count.missing;
}

const OpenBlock* innermost_block() { return open_blocks.empty() ? nullptr : &open_blocks.back(); }

bool block_is_open(BlockKind kind) {
    return std::any_of(open_blocks.begin(), open_blocks.end(), [kind](const OpenBlock& b) { return b.kind == kind; });
}

void forget_open_blocks() { open_blocks.clear(); }

namespace {
// By kind, in the order of BlockKind.
const BlockWords words[] = {
    {"if", "endif", "an if ... then block"}, {"for", "next", "a for loop"},
    {"while", "wend", "a while loop"},       {"repeat", "until", "a repeat loop"},
    {"do", "loop", "a do loop"},             {"sub", "end sub", "a sub"},
    {"switch", "end switch", "a switch"},
};
}  // namespace

const BlockWords& block_words(BlockKind kind) { return words[static_cast<int>(kind)]; }
