// The frames of subroutine calls in the lowered engine. A frame is one block: the call's symbol
// list, the symbols whose names the subroutine proves (numparams, the parameters and the locals it
// declares before anything else runs), and the values of its expressions' steps. Operations reach
// all of them at fixed offsets from the block of the running call. Every subroutine keeps its
// frames for reuse, one for each depth of recursion.
//
// Where the head declares every name once, the list of a frame keeps numparams and the parameters
// from call to call, as a new call would make them at its head: what the head of a call does to
// them is to give them their values. Whatever else the call adds to the list goes at its end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/symbols.h"

struct CallFramePool;

// Where a symbol keeps its value and its text, from the symbol's start.
std::size_t symbol_value_offset();
std::size_t symbol_text_offset();

struct CallFrame {
    SymbolList list;
    CallFramePool* pool = nullptr;
    CallFrame* caller = nullptr;  // the frame that was running when this one was taken
    int kept = 0;                 // the layout's kept slots

    char* block() { return reinterpret_cast<char*>(this); }
    Symbol* slot(int i);
    // Whether symbol is one of the frame's slots (the others come and go with the list).
    bool holds(const Symbol* symbol);
};

// The slots follow the frame's own fields at the same offset in every block, which calls reach
// without looking at the layout.
constexpr std::size_t FRAME_SLOTS_AT = (sizeof(CallFrame) + alignof(Symbol) - 1) / alignof(Symbol) * alignof(Symbol);

struct FrameLayout {
    struct Slot {
        int id;    // the name's number
        int type;  // its symbol type
    };
    std::vector<Slot> slots;
    int kept = 0;     // the first slots, which stay in the frame's list
    int numbers = 0;  // step values: numbers and texts
    int texts = 0;
    // Byte offsets from the start of the block, set by finish().
    std::size_t numbers_at = 0, texts_at = 0, bytes = 0;

    void finish();
    static std::size_t slot_at(int i) { return FRAME_SLOTS_AT + static_cast<std::size_t>(i) * sizeof(Symbol); }
    std::size_t number_at(int i) const { return numbers_at + static_cast<std::size_t>(i) * sizeof(double); }
    std::size_t text_at(int i) const { return texts_at + static_cast<std::size_t>(i) * sizeof(std::string); }
};

struct CallFramePool {
    FrameLayout layout;
    std::vector<CallFrame*> frames;
    std::size_t in_use = 0;
};

// The frame of the running call; null outside every call.
extern CallFrame* running_frame;

// A new frame for the pool's next depth.
void add_frame(CallFramePool& pool);
// The symbols a call added to the running frame's list go: its slots are emptied, the others freed.
void drop_added_symbols(CallFrame* frame);

inline Symbol* CallFrame::slot(int i) { return reinterpret_cast<Symbol*>(block() + FrameLayout::slot_at(i)); }

// The pool's next frame becomes the running one and its list the current symbol list; made on
// first use.
[[gnu::always_inline]] inline CallFrame* take_frame(CallFramePool& pool) {
    if (pool.in_use == pool.frames.size()) [[unlikely]] add_frame(pool);
    CallFrame* frame = pool.frames[pool.in_use++];
    frame->caller = running_frame;
    running_frame = frame;
    push_list(&frame->list);
    return frame;
}

// The running frame's symbols go, but for those it keeps, and its caller runs again.
[[gnu::always_inline]] inline void drop_frame() {
    CallFrame* frame = running_frame;
    if (frame->list.count != frame->kept) [[unlikely]] drop_added_symbols(frame);
    pop_list();
    --frame->pool->in_use;
    running_frame = frame->caller;
}
// Appends slot i of the frame to its symbol list, as a newly created local.
Symbol* link_slot(CallFrame* frame, int i);
