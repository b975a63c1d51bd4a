/*
 * Collects the handler tables of the operations files, then finds and runs the handler of a row.
 * Each Registration appends the addresses of its handlers to one shared list. The first search
 * indexes that list by table and kind, and later searches read only the index, so every table has
 * to register before then. Running a handler turns its exceptions into a returned text.
 */
#include "gui/app/gui_handlers.h"

#include <array>
#include <exception>
#include <vector>

#include "gui/app/gui_error.h"

namespace {

// Built at its first use, so that Registration objects in other source files may be constructed in
// any order.
std::vector<const GuiHandler*>& registered() {
    static std::vector<const GuiHandler*> handlers;
    return handlers;
}

// The handlers by table and kind, indexed at the first search, when every table has registered.
struct HandlerIndex {
    std::array<const GuiHandler*, COMMAND_KINDS> statements{};
    std::array<const GuiHandler*, FUNCTION_KINDS> functions{};
    std::array<const GuiHandler*, GUI_QUERIES> queries{};

    HandlerIndex() {
        for (const GuiHandler* handler : registered()) {
            // A handler whose kind is outside its table is skipped; of two for one row, the later
            // registered stays.
            if (const GuiHandler** slot = place(handler->table, handler->kind)) *slot = handler;
        }
    }
    const GuiHandler** place(std::int32_t table, std::int32_t kind) {
        auto in = [kind](auto& by_kind) -> const GuiHandler** {
            return kind >= 0 && static_cast<size_t>(kind) < by_kind.size() ? &by_kind[static_cast<size_t>(kind)] : nullptr;
        };
        switch (table) {
            case VEKGUI_STATEMENT: return in(statements);
            case VEKGUI_FUNCTION: return in(functions);
            case VEKGUI_QUERY: return in(queries);
            default: return nullptr;
        }
    }
};

}  // namespace

gui_handling::Registration::Registration(std::span<const GuiHandler> handlers) {
    // Only addresses are kept, so a table must outlive every search.
    for (const GuiHandler& handler : handlers) registered().push_back(&handler);
}

void gui_handling::keep_text_result(std::string text, VekGuiValue& result) {
    static std::string kept;
    kept = std::move(text);
    result = text_value(kept);
}

std::optional<std::string> run_handler(const GuiHandler& handler, VekInterface& app, const VekGuiValue* arguments,
                                       VekGuiValue& result) {
    try {
        handler.run(app, arguments, result);
    } catch (const GuiError& failure) {
        // Caught before std::exception, its base, which would add the prefix to the program's own
        // error text.
        return failure.what();
    } catch (const std::exception& failure) {
        return std::string("the GUI failed: ") + failure.what();
    }
    return std::nullopt;
}

std::span<const GuiHandler* const> gui_handlers() { return registered(); }

const GuiHandler* find_gui_handler(std::int32_t table, std::int32_t kind) {
    static HandlerIndex index;
    const GuiHandler** slot = index.place(table, kind);
    return slot ? *slot : nullptr;
}
