// Drawing statements that the interpreter hands over without waiting. Such a statement only adds
// a record to a view's drawing: once an operation has found its view, the same statement on that
// view cannot fail, and a queued call costs a small part of a blocking one. Posted calls run on
// the GUI thread in the order they were made, before any later call, so a program sees the same
// drawings, windows and errors as if it had waited for each.
//
// A view is known from the statement that found it, while the interpreter waited, until any view
// is registered, unregistered or destroyed; a statement on a view not known waits, and so finds
// its errors at its own line. The interpreter thread asks and remembers, the GUI thread runs.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "gui/api/vekgui.h"

class VekInterface;
struct GuiHandler;

class PostedCalls {
public:
    // Whether the call can go without waiting, its view known as of the views' generation now.
    bool may_post(const GuiHandler& handler, const VekGuiValue* arguments, std::uint64_t views_now);
    // Hands the call to the GUI thread with copies of its arguments.
    void post(VekInterface& app, const GuiHandler& handler, const VekGuiValue* arguments, int count);
    // The handler ran to its end while the interpreter waited: its view is known from now on.
    void remember(const GuiHandler& handler, const VekGuiValue* arguments, std::uint64_t views_now);
    // The failure of a posted call, which can only fail where nothing could have foreseen it
    // (memory running out); it is reported by the next call. Taken once.
    std::optional<std::string> take_failure();

private:
    struct OwnedArguments;
    void keep_failure(std::string failure);

    // A transparent hash, so that looking a view up takes no copy of its identifier.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };

    std::mutex lock_;  // guards the three fields below
    std::unordered_set<std::string, Hash, std::equal_to<>> known_;
    std::uint64_t known_as_of_ = 0;  // the views' generation in which known_ was found
    std::optional<std::string> failure_;
    // Calls posted and not yet run; past the limit the next call waits, so that the GUI thread's
    // queue stays short.
    std::atomic<int> pending_{0};
};
