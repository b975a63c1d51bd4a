// The blocks open where the parser is, innermost last, each with the line its opening word is in.
// Opening and closing a block also keeps the counters of the missing-end reports (compiler.h).
#pragma once

enum class BlockKind { If, For, While, Repeat, Do, Sub, Switch };

struct OpenBlock {
    BlockKind kind;
    int line;
};

void open_block(BlockKind kind);
void close_block(BlockKind kind);
// The innermost open block, or none.
const OpenBlock* innermost_block();
// Whether a block of that kind is open, innermost or not.
bool block_is_open(BlockKind kind);
void forget_open_blocks();

// The words a learner writes ("for" and "next", "sub" and "end sub") and what the block is called.
struct BlockWords {
    const char* opening;
    const char* closing;
    const char* described;
};
const BlockWords& block_words(BlockKind kind);
