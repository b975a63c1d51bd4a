#include "engine/labels.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/command.h"
#include "engine/engine_checks.h"

Command* labelroot = nullptr;
Command* labelhead = nullptr;

namespace {

// A label with its kind, which a lookup compares without reading the command.
struct Label {
    Command* cmd;
    int kind;
};

// The label of one name: create_label and create_sublink refuse a name that any label has.
struct LabelNamed {
    std::string name;
    Label label;
};

// Index from name to the label of that name, so that a lookup need not walk the whole chain.
// A program of many subroutines looks up a few names for each: the slots, a table of a power of
// two with a part of each name's hash and the number of its entry, are probed until an empty one,
// so that a lookup reads a slot or two and one entry, where a map of nodes reads a bucket and two
// or three nodes scattered over memory.
class LabelIndex {
public:
    LabelNamed& named(std::string_view name) {
        if (4 * (entries_.size() + 1) > 3 * slots_.size()) grow();
        std::size_t hash = std::hash<std::string_view>{}(name);
        Slot& slot = slots_[slot_of(name, hash)];
        if (slot.entry == 0) {
            entries_.push_back({std::string(name), {}});
            slot = {tag_of(hash), static_cast<std::uint32_t>(entries_.size())};
        }
        return entries_[slot.entry - 1];
    }

    const LabelNamed* find(std::string_view name) const {
        if (slots_.empty()) return nullptr;
        const Slot& slot = slots_[slot_of(name, std::hash<std::string_view>{}(name))];
        return slot.entry ? &entries_[slot.entry - 1] : nullptr;
    }

private:
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t entry = 0;  // its entry's number from 1; 0: empty
    };

    static std::uint32_t tag_of(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

    // The slot that holds the name, or the empty one where it would go.
    std::size_t slot_of(std::string_view name, std::size_t hash) const {
        std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.entry == 0 || (slot.tag == tag_of(hash) && entries_[slot.entry - 1].name == name)) return at;
        }
    }

    void grow() {
        std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size());
        old.swap(slots_);
        std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.entry == 0) continue;
            std::size_t at = std::hash<std::string_view>{}(entries_[slot.entry - 1].name) & mask;
            while (slots_[at].entry) at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::deque<LabelNamed> entries_;  // in the order the names came
};

LabelIndex label_index;

bool kind_matches(int kind, int flags) {
    return ((flags & MATCH_SUB) && kind == cUSER_FUNCTION) || ((flags & MATCH_SUBLINK) && kind == cSUBLINK) ||
           ((flags & MATCH_LABEL) && kind == cLABEL);
}

Command* found(const Label& label) { return label.kind == cSUBLINK ? label.cmd->next : label.cmd; }

}  // namespace

void link_label(Command* cmd) {
    if (labelhead) labelhead->nextassoc = cmd;
    else labelroot = cmd;
    labelhead = cmd;
    // Only the kinds a lookup can ask for are indexed (a subroutine's end is not).
    if (!kind_matches(cmd->type, MATCH_SUB | MATCH_SUBLINK | MATCH_LABEL)) return;
    LabelNamed& named = label_index.named(cmd->text.str());
    VEK_CHECK(!named.label.cmd);
    named.label = {cmd, cmd->type};
}

Command* search_label(const std::string& name, int flags) {
    std::string_view key = name;
    if (flags & MATCH_BEFORE_AT) key = key.substr(0, key.find('@'));
    const LabelNamed* named = label_index.find(key);
    return named && kind_matches(named->label.kind, flags) ? found(named->label) : nullptr;
}
