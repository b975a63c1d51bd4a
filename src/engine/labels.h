// The label chain: every label, subroutine entry, export link and subroutine end, in creation order.
#pragma once
#include <string>

struct Command;

enum LabelFlags { MATCH_SUB = 1, MATCH_SUBLINK = 2, MATCH_LABEL = 4, MATCH_BEFORE_AT = 8 };

extern Command* labelroot;
extern Command* labelhead;

void link_label(Command* cmd);
// The first command of the requested kinds with that name; for a sublink, the command after it.
Command* search_label(const std::string& name, int flags);
