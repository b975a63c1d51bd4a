#include "engine/call_frames.h"

#include <new>

#include "engine/arrays.h"

CallFrame* running_frame = nullptr;

namespace {

// Integer division drops the remainder: with alignment 8, 41 becomes 48 / 8 * 8 = 48, while 40
// stays 40.
std::size_t round_up(std::size_t at, std::size_t alignment) { return (at + alignment - 1) / alignment * alignment; }

template <typename Member>
std::size_t offset_in_symbol(Member Symbol::*member) {
    static const Symbol probe;
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) - reinterpret_cast<const char*>(&probe));
}

CallFrame* make_frame(CallFramePool& pool) {
    const FrameLayout& layout = pool.layout;
    // The allocator's own alignment suits every part of the block; running out of memory is
    // reported by its replacement (memory.cpp).
    char* block = static_cast<char*>(::operator new(layout.bytes));
    auto* frame = new (block) CallFrame;
    frame->pool = &pool;
    frame->kept = layout.kept;
    for (std::size_t i = 0; i < layout.slots.size(); ++i) {
        auto* symbol = new (block + layout.slot_at(static_cast<int>(i))) Symbol;
        symbol->id = layout.slots[i].id;
        symbol->type = layout.slots[i].type;
    }
    for (int i = 0; i < layout.numbers; ++i) new (block + layout.number_at(i)) double(0);
    for (int i = 0; i < layout.texts; ++i) new (block + layout.text_at(i)) std::string;
    for (int i = 0; i < layout.kept; ++i) link_slot(frame, i);
    return frame;
}

// A slot goes back to what a new symbol of its name would be.
void empty_slot(Symbol* symbol) {
    // A linked slot does not own its array, so only an unlinked one deletes it.
    if (!symbol->link) delete symbol->array;
    symbol->array = nullptr;
    symbol->link = nullptr;
    symbol->next = nullptr;
    symbol->text.clear();
    symbol->value = 0;
}

}  // namespace

void FrameLayout::finish() {
    numbers_at = round_up(slot_at(static_cast<int>(slots.size())), alignof(double));
    texts_at = round_up(numbers_at + static_cast<std::size_t>(numbers) * sizeof(double), alignof(std::string));
    bytes = texts_at + static_cast<std::size_t>(texts) * sizeof(std::string);
}

std::size_t symbol_value_offset() { return offset_in_symbol(&Symbol::value); }
std::size_t symbol_text_offset() { return offset_in_symbol(&Symbol::text); }

bool CallFrame::holds(const Symbol* symbol) {
    const char* at = reinterpret_cast<const char*>(symbol);
    return at >= block() + FRAME_SLOTS_AT && at < block() + pool->layout.numbers_at;
}

void add_frame(CallFramePool& pool) { pool.frames.push_back(make_frame(pool)); }

void drop_added_symbols(CallFrame* frame) {
    SymbolList& list = frame->list;
    int kept = frame->kept;
    Symbol* last_kept = kept ? frame->slot(kept - 1) : nullptr;
    for (Symbol* s = last_kept ? last_kept->next : list.first; s;) {
        // Read before the symbol goes, since empty_slot clears its next pointer.
        Symbol* next = s->next;
        // Slots are part of the frame's block and are emptied for reuse; only symbols outside it
        // go to freesym.
        if (frame->holds(s)) empty_slot(s);
        else freesym(s);
        s = next;
    }
    if (last_kept) last_kept->next = nullptr;
    else list.first = nullptr;
    list.last = last_kept;
    list.count = kept;
}

Symbol* link_slot(CallFrame* frame, int i) {
    Symbol* symbol = frame->slot(i);
    SymbolList& list = frame->list;
    symbol->next = nullptr;
    // Ordinals continue from the count: with two symbols kept, the next one linked gets 3.
    symbol->ordinal = ++list.count;
    if (list.last) list.last->next = symbol;
    else list.first = symbol;
    list.last = symbol;
    return symbol;
}
