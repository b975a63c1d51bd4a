#include "engine/labels.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/command.h"

Command* labelroot = nullptr;
Command* labelhead = nullptr;

namespace {

// A label with its kind, which a lookup compares without reading the command.
struct Label {
    Command* cmd;
    int kind;
};

// The labels of one name in creation order: nearly every name has one, which the index holds.
struct LabelsNamed {
    Label first;
    std::vector<Label> others;
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Index from name to the label commands of that name, so a lookup need not walk the whole chain.
std::unordered_map<std::string, LabelsNamed, TextHash, std::equal_to<>> label_index;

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
    auto [named, added] = label_index.try_emplace(cmd->text.str());
    if (added) named->second.first = {cmd, cmd->type};
    else named->second.others.push_back({cmd, cmd->type});
}

Command* search_label(const std::string& name, int flags) {
    std::string_view key = name;
    if (flags & MATCH_BEFORE_AT) key = key.substr(0, key.find('@'));
    auto named = label_index.find(key);
    if (named == label_index.end()) return nullptr;
    if (kind_matches(named->second.first.kind, flags)) return found(named->second.first);
    for (const Label& label : named->second.others) {
        if (kind_matches(label.kind, flags)) return found(label);
    }
    return nullptr;
}
