// The handlers that run the rows' operations. Every operations file ends with its table of
// handlers, one per row it serves, and registers it; the entry point `call` finds the handler of a
// row by its table and kind.
//
//   const GuiHandler window_handlers[] = {
//       GUI_STATEMENT(cOPENWIN, OpenWindow),
//       GUI_FUNCTION(fWINDOW_GET, WindowGet),
//   };
//   VEK_REGISTER_GUI_HANDLERS(window_handlers);
//
// An operation is a function whose first parameter is the application object and whose others are
// the row's call, in order: a rectangle (Rect), a point (Point), an int, a bool, a double or a text
// (std::string). It may be overloaded; the row's call picks the overload, and one that does not
// fit does not build.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "gui/api/gui_rows.h"
#include "gui/api/gui_values.h"
#include "gui/api/vekgui.h"
#include "gui/windows/geometry.h"

class VekInterface;

// How a statement that only adds to a view's drawing may run without the interpreter waiting for
// it, once its view is known (gui/app/posted_calls.h).
struct PostingRule {
    int view_argument;  // the operation's argument that names the view; -1 when it takes none
    // What else the arguments must be for the operation not to fail; null when nothing.
    bool (*arguments_fit)(const VekGuiValue* arguments);
};

struct GuiHandler {
    std::int32_t table;
    std::int32_t kind;
    std::string_view operation;  // the operation's name, which must be the row's
    void (*run)(VekInterface& app, const VekGuiValue* arguments, VekGuiValue& result);
    const PostingRule* posting = nullptr;  // null: the interpreter always waits for the operation
};

namespace gui_handling {

template <std::int32_t tag>
auto argument(const VekGuiValue& value) {
    if constexpr (tag == VEKGUI_NUMBER) return value.as.number;
    else if constexpr (tag == VEKGUI_INTEGER) return static_cast<int>(value.as.integer);
    else if constexpr (tag == VEKGUI_BOOL) return value.as.integer != 0;
    else if constexpr (tag == VEKGUI_TEXT) return text_of(value);
    else if constexpr (tag == VEKGUI_RECT) return Rect{value.as.box[0], value.as.box[1], value.as.box[2], value.as.box[3]};
    else return Point{value.as.box[0], value.as.box[1]};
}

// The text results, kept until the next call.
void keep_text_result(std::string text, VekGuiValue& result);

template <typename Value>
void store_result(Value&& value, VekGuiValue& result) {
    using Plain = std::decay_t<Value>;
    if constexpr (std::is_same_v<Plain, std::string>) keep_text_result(std::forward<Value>(value), result);
    else result = number_value(static_cast<double>(value));
}

template <std::int32_t table, std::int32_t kind, typename Operation, size_t... item>
void invoke(VekInterface& app, const VekGuiValue* arguments, VekGuiValue& result, std::index_sequence<item...>) {
    constexpr const GuiRow& row = gui_row(table, kind);
    using Result = decltype(Operation{}(app, argument<item_tag(row.call.items[item], row.arguments)>(arguments[item])...));
    static_assert(row.result != 's' || std::is_same_v<std::decay_t<Result>, std::string>, "a text function's operation returns a text");
    static_assert(row.result != 'n' || std::is_arithmetic_v<Result>, "a numeric function's operation returns a number");
    if constexpr (std::is_void_v<Result>) {
        Operation{}(app, argument<item_tag(row.call.items[item], row.arguments)>(arguments[item])...);
    } else {
        store_result(Operation{}(app, argument<item_tag(row.call.items[item], row.arguments)>(arguments[item])...), result);
    }
}

template <std::int32_t table, std::int32_t kind, typename Operation>
void run(VekInterface& app, const VekGuiValue* arguments, VekGuiValue& result) {
    constexpr const GuiRow& row = gui_row(table, kind);
    static_assert(row.exists, "a handler needs a row");
    invoke<table, kind, Operation>(app, arguments, result, std::make_index_sequence<static_cast<size_t>(row.call.count)>{});
}

template <std::int32_t table, std::int32_t kind, typename Operation>
constexpr GuiHandler handler(std::string_view operation, Operation, const PostingRule* posting = nullptr) {
    return GuiHandler{table, kind, operation, &run<table, kind, Operation>, posting};
}

// Adds a table to the handlers that `call` searches.
struct Registration {
    explicit Registration(std::span<const GuiHandler> handlers);
};

}  // namespace gui_handling

// Runs the handler. Nothing thrown leaves it: the text of a GUI error, or of anything else that
// stopped the operation (memory running out, say), is returned instead.
std::optional<std::string> run_handler(const GuiHandler& handler, VekInterface& app, const VekGuiValue* arguments,
                                       VekGuiValue& result);

// Every registered handler, in no particular order.
std::span<const GuiHandler* const> gui_handlers();
// The handler of a row; null when there is none.
const GuiHandler* find_gui_handler(std::int32_t table, std::int32_t kind);

#define VEK_GUI_HANDLER(table, kind, operation, ...)                                                    \
    gui_handling::handler<table, kind>(                                                                \
        #operation,                                                                                    \
        [](auto&&... arguments) -> decltype(auto) {                                                    \
            return operation(std::forward<decltype(arguments)>(arguments)...);                         \
        } __VA_OPT__(, ) __VA_ARGS__)
#define GUI_STATEMENT(kind, operation) VEK_GUI_HANDLER(VEKGUI_STATEMENT, kind, operation)
// A statement that only adds to a view's drawing, by the rule given (a PostingRule's address).
#define GUI_POSTED_STATEMENT(kind, operation, rule) VEK_GUI_HANDLER(VEKGUI_STATEMENT, kind, operation, rule)
#define GUI_FUNCTION(kind, operation) VEK_GUI_HANDLER(VEKGUI_FUNCTION, kind, operation)
#define GUI_QUERY(query, operation) VEK_GUI_HANDLER(VEKGUI_QUERY, query, operation)
#define VEK_REGISTER_GUI_HANDLERS(table) \
    const gui_handling::Registration registration_of_##table { table }
