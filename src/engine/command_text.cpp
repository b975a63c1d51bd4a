#include "engine/command_text.h"

#include "engine/memory.h"
#include "engine/symbols.h"

namespace command_texts {
const std::string none;
std::vector<std::unique_ptr<std::string[]>> chunks;
}  // namespace command_texts

namespace {
// The slots taken so far, the shared empty one included.
std::uint32_t slots_taken = 1;
}  // namespace

CommandText& CommandText::operator=(std::string_view text) {
    using namespace command_texts;
    if (slot_ == 0) {
        if (text.empty()) return *this;
        if (slots_taken == UINT32_MAX) out_of_memory(sizeof(std::string));
        if ((slots_taken >> CHUNK_BITS) == chunks.size()) chunks.push_back(std::make_unique<std::string[]>(CHUNK_MASK + 1));
        slot_ = slots_taken++;
    }
    chunks[slot_ >> CHUNK_BITS][slot_ & CHUNK_MASK].assign(text);
    return *this;
}

CommandName& CommandName::operator=(const std::string& name) {
    id_ = name.empty() ? -1 : name_id(name);
    return *this;
}

int CommandName::empty_name_id() {
    static const int id = name_id(command_texts::none);
    return id;
}

const std::string& CommandName::str() const { return id_ < 0 ? command_texts::none : name_of(id_); }
