#include "engine/command_text.h"

#include <deque>

#include "engine/memory.h"
#include "engine/symbols.h"

namespace {

const std::string no_text;

// Slot 0 is the empty text that commands without one share. A deque keeps every text where it is
// as the store grows, so that a text read as a reference stays valid while others are added.
std::deque<std::string>& text_store() {
    static std::deque<std::string> store(1);
    return store;
}

}  // namespace

CommandText& CommandText::operator=(std::string_view text) {
    std::deque<std::string>& store = text_store();
    if (slot_ == 0) {
        if (text.empty()) return *this;
        if (store.size() > UINT32_MAX) out_of_memory(sizeof(std::string));
        store.emplace_back(text);
        slot_ = static_cast<std::uint32_t>(store.size() - 1);
        return *this;
    }
    store[slot_].assign(text);
    return *this;
}

const std::string& CommandText::str() const { return text_store()[slot_]; }

CommandName& CommandName::operator=(const std::string& name) {
    id_ = name.empty() ? -1 : name_id(name);
    return *this;
}

int CommandName::empty_name_id() {
    static const int id = name_id(no_text);
    return id;
}

const std::string& CommandName::str() const { return id_ < 0 ? no_text : name_of(id_); }
