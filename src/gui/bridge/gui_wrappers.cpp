// The one wrapper of every GUI statement, the one of every GUI function and the one of the GUI's
// peeks. Each follows its row: the window check, the written arguments taken from the value stack,
// their conversion into the operation's order and one bridge call.
#include "gui/bridge/gui_wrappers.h"

#include <array>
#include <string>

#include "builtins/integers.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/routine_table.h"
#include "engine/stack.h"
#include "gui/api/gui_values.h"
#include "gui/bridge/bridge.h"

namespace {

// The bridge of each row, by its mode: the library's operation, the bridge's own function, or
// none for a row that is not implemented.
#define VEK_BRIDGE_LIBRARY(bridge) &run_in_library
#define VEK_BRIDGE_BRIDGE(bridge) &bridge
#define VEK_BRIDGE_NOT_IMPLEMENTED(bridge) nullptr

constexpr std::array<GuiBridge, COMMAND_KINDS> statement_bridges = [] {
    std::array<GuiBridge, COMMAND_KINDS> bridges{};
#define VEK_GUI_STATEMENT(number, kind, printable, form, wrapper, check, bridge, operation, call, mode) \
    bridges[kind] = VEK_BRIDGE_##mode(bridge);
#include "gui/api/gui_statements.def"
#undef VEK_GUI_STATEMENT
    return bridges;
}();

constexpr std::array<GuiBridge, FUNCTION_KINDS> function_bridges = [] {
    std::array<GuiBridge, FUNCTION_KINDS> bridges{};
#define VEK_FUNCTION(number, kind, result)
#define VEK_GUI_FUNCTION(number, kind, result, wrapper, check, arguments, bridge, operation, call, mode) \
    bridges[number] = VEK_BRIDGE_##mode(bridge);
#include "builtins/function_kinds.def"
#undef VEK_GUI_FUNCTION
#undef VEK_FUNCTION
    return bridges;
}();

#undef VEK_BRIDGE_LIBRARY
#undef VEK_BRIDGE_BRIDGE
#undef VEK_BRIDGE_NOT_IMPLEMENTED

// "Got no window to draw" unless a window is open, where the row asks for one.
bool window_ready(const GuiRow& row) {
    if (!row.window_check || winopened != 0) return true;
    error(ERROR, "Got no window to draw");
    return false;
}

// A written argument as it stands on the stack; a text stays the stack entry's.
VekGuiValue written_value(const StackEntry* entry, char kind) {
    if (kind == 'n') return number_value(entry->value);
    return text_value(entry->shared ? *entry->shared : entry->text);
}

float coordinate(const VekGuiValue& written) { return static_cast<float>(written.as.number); }

VekGuiValue integer_value(int integer, std::int32_t tag) {
    VekGuiValue value{};
    value.tag = tag;
    value.as.integer = integer;
    return value;
}

// The operation's arguments, in its order, made of the written ones.
void convert(const GuiCall& call, const VekGuiValue* written, VekGuiValue* out) {
    for (int i = 0; i < call.count; ++i) {
        const CallItem& item = call.items[i];
        const VekGuiValue& first = written[item.sources[0]];
        VekGuiValue& value = out[i];
        switch (item.conversion) {
            case CallConversion::WRITTEN: value = first; break;
            case CallConversion::RECT:
            case CallConversion::POINT:
                value.tag = item.conversion == CallConversion::RECT ? VEKGUI_RECT : VEKGUI_POINT;
                for (int corner = 0; corner < (item.conversion == CallConversion::RECT ? 4 : 2); ++corner)
                    value.as.box[corner] = coordinate(written[item.sources[corner]]);
                break;
            case CallConversion::INTEGER: value = integer_value(to_int32(first.as.number), VEKGUI_INTEGER); break;
            case CallConversion::BOOLEAN: value = integer_value(to_int32(first.as.number) != 0, VEKGUI_BOOL); break;
            case CallConversion::FALSE_VALUE: value = integer_value(0, VEKGUI_BOOL); break;
            case CallConversion::TRUE_VALUE: value = integer_value(1, VEKGUI_BOOL); break;
            case CallConversion::EMPTY_TEXT: value = text_value(""); break;
        }
    }
}

// Runs the row's bridge with the written arguments; their texts stay valid until the next push.
VekGuiValue bridge_call(const GuiRow& row, GuiBridge bridge, const VekGuiValue* written) {
    VekGuiValue arguments[MOST_CALL_ARGUMENTS];
    convert(row.call, written, arguments);
    return bridge(row, arguments);
}

}  // namespace

void gui_statement(Command* cmd) {
    GuiBridge bridge = statement_bridges[static_cast<size_t>(cmd->type)];
    if (!bridge) {
        report_not_implemented(cmd);
        return;
    }
    const GuiRow& row = gui_statement_rows[static_cast<size_t>(cmd->type)];
    if (!window_ready(row)) return;
    VekGuiValue written[MOST_WRITTEN_ARGUMENTS];
    for (size_t i = row.arguments.size(); i-- > 0;) {
        char kind = row.arguments[i];
        written[i] = written_value(pop(kind == 'n' ? stNUMBER : stSTRING), kind);
    }
    bridge_call(row, bridge, written);
}

VekGuiValue gui_query(GuiQuery which) {
    // A query is written with no arguments; its call may still hand the operation constants.
    const VekGuiValue none[MOST_WRITTEN_ARGUMENTS]{};
    return bridge_call(gui_query_rows[which], &run_in_library, none);
}

bool gui_function(int kind, StackEntry* const* entries) {
    GuiBridge bridge = function_bridges[static_cast<size_t>(kind)];
    if (!bridge) return false;
    const GuiRow& row = gui_function_rows[static_cast<size_t>(kind)];
    VekGuiValue result{};
    if (window_ready(row)) {
        VekGuiValue written[MOST_WRITTEN_ARGUMENTS];
        for (size_t i = 0; i < row.arguments.size(); ++i) written[i] = written_value(entries[i], row.arguments[i]);
        result = bridge_call(row, bridge, written);
    }
    // After a failed check or a report the result is the harmless default.
    if (row.result == 's') push_string(text_of(result));
    else push_number(number_of(result));
    return true;
}
