/*
 * Lets the interpreter go on while drawing statements run on the GUI thread. may_post decides
 * whether a call can go unwaited; remember records the view of one that was waited for, so that
 * the next can. post hands over a heap copy of the arguments, and a failure of the queued call is
 * kept until take_failure collects it.
 */
#include "gui/app/posted_calls.h"

#include <array>
#include <memory>

#include "gui/api/gui_call.h"
#include "gui/api/gui_values.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/vek_interface.h"

namespace {

// Enough to keep the GUI thread busy between two redraws, and its queue small.
constexpr int most_pending = 10000;

}  // namespace

// A posted call with its arguments, owning their texts: the interpreter's are only valid during
// the call.
struct PostedCalls::OwnedArguments {
    // A text value here refers to the string at the same index in texts, so the object stays at
    // one address from post until the call has run.
    std::array<VekGuiValue, MOST_CALL_ARGUMENTS> values{};
    std::array<std::string, MOST_CALL_ARGUMENTS> texts;
    PostedCalls* posted_by = nullptr;
    VekInterface* app = nullptr;
    const GuiHandler* handler = nullptr;
};

bool PostedCalls::may_post(const GuiHandler& handler, const VekGuiValue* arguments, std::uint64_t views_now) {
    const PostingRule* rule = handler.posting;
    if (!rule || pending_.load() >= most_pending) return false;
    if (rule->arguments_fit && !rule->arguments_fit(arguments)) return false;
    if (rule->view_argument < 0) return true;
    std::lock_guard guard(lock_);
    // In another generation a remembered identifier may name a different view or none, so the call
    // has to wait.
    if (known_as_of_ != views_now) return false;
    return known_.find(text_view(arguments[rule->view_argument])) != known_.end();
}

void PostedCalls::remember(const GuiHandler& handler, const VekGuiValue* arguments, std::uint64_t views_now) {
    const PostingRule* rule = handler.posting;
    if (!rule || rule->view_argument < 0) return;
    std::lock_guard guard(lock_);
    // The set holds views of one generation only: those found in generation 7 are dropped when the
    // first is remembered in 8.
    if (known_as_of_ != views_now) {
        known_.clear();
        known_as_of_ = views_now;
    }
    known_.emplace(text_view(arguments[rule->view_argument]));
}

void PostedCalls::post(VekInterface& app, const GuiHandler& handler, const VekGuiValue* arguments, int count) {
    auto owned = std::make_unique<OwnedArguments>();
    for (int i = 0; i < count; ++i) {
        owned->values[i] = arguments[i];
        if (arguments[i].tag == VEKGUI_TEXT) {
            owned->texts[i] = text_of(arguments[i]);
            owned->values[i] = text_value(owned->texts[i]);
        }
    }
    owned->posted_by = this;
    owned->app = &app;
    owned->handler = &handler;
    // Counted before the call is queued, because the GUI thread may run it and count it down
    // before post returns.
    ++pending_;
    app.calls().post(
        [](void* context) {
            // Takes ownership back, so the copies are freed when the call ends.
            std::unique_ptr<OwnedArguments> call(static_cast<OwnedArguments*>(context));
            VekGuiValue result{};
            if (std::optional<std::string> failure = run_handler(*call->handler, *call->app, call->values.data(), result))
                call->posted_by->keep_failure(std::move(*failure));
            --call->posted_by->pending_;
        },
        [](void* context) { delete static_cast<OwnedArguments*>(context); }, owned.release());
}

void PostedCalls::keep_failure(std::string failure) {
    std::lock_guard guard(lock_);
    // The first failure is kept; others that come before it is taken are dropped.
    if (!failure_) failure_ = std::move(failure);
}

std::optional<std::string> PostedCalls::take_failure() {
    std::lock_guard guard(lock_);
    // A plain move would leave the optional engaged, and the same failure would be reported again.
    return std::exchange(failure_, std::nullopt);
}
