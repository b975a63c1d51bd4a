#include "engine/labels.h"

#include <unordered_map>
#include <vector>

#include "engine/command.h"

Command* labelroot = nullptr;
Command* labelhead = nullptr;

namespace {
// Index from name to the label commands of that name, in creation order, so a lookup need not walk
// the whole chain.
std::unordered_map<std::string, std::vector<Command*>> label_index;

bool kind_matches(const Command* cmd, int flags) {
    return ((flags & MATCH_SUB) && cmd->type == cUSER_FUNCTION) || ((flags & MATCH_SUBLINK) && cmd->type == cSUBLINK) ||
           ((flags & MATCH_LABEL) && cmd->type == cLABEL);
}
}  // namespace

void link_label(Command* cmd) {
    if (labelhead) labelhead->nextassoc = cmd;
    else labelroot = cmd;
    labelhead = cmd;
    label_index[cmd->text].push_back(cmd);
}

Command* search_label(const std::string& name, int flags) {
    std::string key = name;
    if (flags & MATCH_BEFORE_AT) {
        size_t at = key.find('@');
        if (at != std::string::npos) key.resize(at);
    }
    auto found = label_index.find(key);
    if (found == label_index.end()) return nullptr;
    for (Command* cmd : found->second) {
        if (kind_matches(cmd, flags)) return cmd->type == cSUBLINK ? cmd->next : cmd;
    }
    return nullptr;
}
