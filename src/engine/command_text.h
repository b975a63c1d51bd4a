// The two texts a command may carry, each read as a const std::string but kept in four bytes: most
// commands have neither, and a program of many small subroutines holds hundreds of thousands of
// commands.
//  - CommandText: a label or subroutine name, a string constant, a docu line, a library prefix.
//    The command's own copy lives in a store that lasts as long as the commands do.
//  - CommandName: the symbol name given at creation, kept as its name number (see name_id), so
//    that equal names are stored once and symbol lookups need not number them again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What both read like: the const members of std::string that commands use, through str().
template <typename Text>
class ReadsAsString {
public:
    operator const std::string&() const { return text(); }
    operator std::string_view() const { return text(); }
    bool empty() const { return text().empty(); }
    const char* c_str() const { return text().c_str(); }
    std::string substr(std::size_t from = 0, std::size_t count = std::string::npos) const {
        return text().substr(from, count);
    }
    std::size_t find(char c, std::size_t from = 0) const { return text().find(c, from); }

    friend bool operator==(const Text& a, std::string_view b) { return a.str() == b; }
    friend std::string operator+(const Text& a, std::string_view b) { return std::string(a.str()).append(b); }
    friend std::string operator+(std::string_view a, const Text& b) { return std::string(a).append(b.str()); }

private:
    const std::string& text() const { return static_cast<const Text&>(*this).str(); }
};

// Where the texts of commands are, by slot: in chunks that never move, so that a text read as a
// reference stays valid while others are added. Read inline: the reads of string constants and
// data items read them at every run.
namespace command_texts {
constexpr unsigned CHUNK_BITS = 10;
constexpr std::uint32_t CHUNK_MASK = (1u << CHUNK_BITS) - 1;
extern const std::string none;  // slot 0, which the commands without a text share
extern std::vector<std::unique_ptr<std::string[]>> chunks;
}  // namespace command_texts

class CommandText : public ReadsAsString<CommandText> {
public:
    CommandText() = default;
    // A command's text is its own slot, which no other command shares.
    CommandText(const CommandText&) = delete;
    CommandText& operator=(const CommandText&) = delete;
    CommandText& operator=(std::string_view text);

    const std::string& str() const {
        using namespace command_texts;
        return slot_ == 0 ? none : chunks[slot_ >> CHUNK_BITS][slot_ & CHUNK_MASK];
    }

private:
    std::uint32_t slot_ = 0;  // 0: the shared empty text; a slot once taken is the command's for good
};

class CommandName : public ReadsAsString<CommandName> {
public:
    CommandName& operator=(const std::string& name);

    const std::string& str() const;
    // The name's number; a command without a name has the number of the empty name.
    int id() const { return id_ >= 0 ? id_ : empty_name_id(); }

private:
    static int empty_name_id();
    int id_ = -1;  // -1: no name
};
