// The rows of the GUI tables as both sides read them: the interpreter pops, checks and converts by
// them, and the library's handlers take their arguments by them. Built at compile time from
// gui_statements.def, gui_queries.def and the GUI rows of builtins/function_kinds.def.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "builtins/function_kinds.h"
#include "engine/command_kinds.h"
#include "gui/api/gui_call.h"
#include "gui/api/vekgui.h"

enum GuiQuery {
#define VEK_GUI_QUERY(query, bridge, operation, call) query,
#include "gui/api/gui_queries.def"
#undef VEK_GUI_QUERY
    GUI_QUERIES
};

enum class GuiMode { LIBRARY, BRIDGE, NOT_IMPLEMENTED };

struct GuiRow {
    std::int32_t table = VEKGUI_STATEMENT;
    std::int32_t kind = 0;
    std::string_view wrapper, bridge, operation;  // operation is empty when the row calls none
    bool window_check = false;
    std::string_view form;  // of a statement: as written (gui_statements.def); empty for the others
    GuiArguments arguments;
    GuiCall call;
    GuiMode mode = GuiMode::NOT_IMPLEMENTED;
    char result = 0;  // of functions and queries: 'n' a number, 's' a text
    bool exists = false;  // false for the kinds that have no row
};

namespace gui_rows_building {

constexpr GuiRow make_row(std::int32_t table, std::int32_t kind, std::string_view wrapper, std::string_view check,
                          const GuiArguments& arguments, std::string_view bridge, std::string_view operation,
                          std::string_view call, GuiMode mode, char result) {
    GuiRow row;
    row.table = table;
    row.kind = kind;
    row.wrapper = wrapper;
    row.bridge = bridge;
    row.operation = operation;
    row.window_check = check == "yes";
    row.arguments = arguments;
    row.call = parse_call(call, arguments);
    row.mode = mode;
    row.result = result;
    row.exists = true;
    return row;
}

}  // namespace gui_rows_building

// The rows by kind; a kind without a row has `exists` false.
constexpr std::array<GuiRow, COMMAND_KINDS> gui_statement_rows = [] {
    std::array<GuiRow, COMMAND_KINDS> rows{};
#define VEK_GUI_STATEMENT(number, kind, printable, written, wrapper, check, bridge, operation, call, mode)              \
    rows[kind] = gui_rows_building::make_row(VEKGUI_STATEMENT, kind, #wrapper, #check, arguments_of_form(written), #bridge, \
                                             #operation, call, GuiMode::mode, 0);                                         \
    rows[kind].form = written;
#include "gui/api/gui_statements.def"
#undef VEK_GUI_STATEMENT
    return rows;
}();

constexpr std::array<GuiRow, FUNCTION_KINDS> gui_function_rows = [] {
    std::array<GuiRow, FUNCTION_KINDS> rows{};
#define VEK_FUNCTION(number, kind, result)
#define VEK_GUI_FUNCTION(number, kind, result, wrapper, check, arguments, bridge, operation, call, mode)            \
    rows[number] = gui_rows_building::make_row(VEKGUI_FUNCTION, number, #wrapper, #check, arguments_of_kinds(arguments), \
                                               #bridge, #operation, call, GuiMode::mode, result);
#include "builtins/function_kinds.def"
#undef VEK_GUI_FUNCTION
#undef VEK_FUNCTION
    return rows;
}();

constexpr std::array<GuiRow, GUI_QUERIES> gui_query_rows = [] {
    std::array<GuiRow, GUI_QUERIES> rows{};
#define VEK_GUI_QUERY(query, bridge, operation, call)                                                                 \
    rows[query] = gui_rows_building::make_row(VEKGUI_QUERY, query, #query, "no", {}, #bridge, #operation, call,      \
                                              GuiMode::LIBRARY, 'n');
#include "gui/api/gui_queries.def"
#undef VEK_GUI_QUERY
    return rows;
}();

inline constexpr GuiRow no_gui_row{};

// The row of (table, kind); no_gui_row, whose `exists` is false, when there is none.
constexpr const GuiRow& gui_row(std::int32_t table, std::int32_t kind) {
    switch (table) {
        case VEKGUI_STATEMENT:
            if (kind >= 0 && kind < COMMAND_KINDS) return gui_statement_rows[static_cast<size_t>(kind)];
            break;
        case VEKGUI_FUNCTION:
            if (kind >= 0 && kind < FUNCTION_KINDS) return gui_function_rows[static_cast<size_t>(kind)];
            break;
        case VEKGUI_QUERY:
            if (kind >= 0 && kind < GUI_QUERIES) return gui_query_rows[static_cast<size_t>(kind)];
            break;
        default: break;
    }
    return no_gui_row;
}

namespace gui_rows_building {

template <size_t N>
constexpr bool rows_are_valid(const std::array<GuiRow, N>& rows) {
    for (const GuiRow& row : rows) {
        if (!row.exists) continue;
        if (!row.call.valid || !row.arguments.valid) return false;
        if (row.table == VEKGUI_FUNCTION && static_cast<int>(row.arguments.size()) != argument_count(row.kind)) return false;
        // A row that the library serves names its operation.
        if (row.mode == GuiMode::LIBRARY && row.operation.empty()) return false;
    }
    return true;
}

}  // namespace gui_rows_building

static_assert(gui_rows_building::rows_are_valid(gui_statement_rows), "a row of gui_statements.def does not fit");
static_assert(gui_rows_building::rows_are_valid(gui_function_rows), "a GUI row of function_kinds.def does not fit");
static_assert(gui_rows_building::rows_are_valid(gui_query_rows), "a row of gui_queries.def does not fit");
