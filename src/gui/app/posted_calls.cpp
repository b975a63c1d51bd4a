#include "gui/app/posted_calls.h"

#include <QMetaObject>
#include <array>
#include <memory>

#include "gui/api/gui_call.h"
#include "gui/api/gui_values.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/vek_interface.h"

namespace {

// Enough to keep the GUI thread busy between two redraws, and its queue small.
constexpr int most_pending = 10000;

// A call's arguments, owning their texts: the interpreter's are only valid during the call.
struct OwnedArguments {
    std::array<VekGuiValue, MOST_CALL_ARGUMENTS> values{};
    std::array<std::string, MOST_CALL_ARGUMENTS> texts;
};

}  // namespace

bool PostedCalls::may_post(const GuiHandler& handler, const VekGuiValue* arguments, std::uint64_t views_now) {
    const PostingRule* rule = handler.posting;
    if (!rule || pending_.load() >= most_pending) return false;
    if (rule->arguments_fit && !rule->arguments_fit(arguments)) return false;
    if (rule->view_argument < 0) return true;
    std::lock_guard guard(lock_);
    if (known_as_of_ != views_now) return false;
    return known_.find(text_view(arguments[rule->view_argument])) != known_.end();
}

void PostedCalls::remember(const GuiHandler& handler, const VekGuiValue* arguments, std::uint64_t views_now) {
    const PostingRule* rule = handler.posting;
    if (!rule || rule->view_argument < 0) return;
    std::lock_guard guard(lock_);
    if (known_as_of_ != views_now) {
        known_.clear();
        known_as_of_ = views_now;
    }
    known_.emplace(text_view(arguments[rule->view_argument]));
}

void PostedCalls::post(VekInterface& app, const GuiHandler& handler, const VekGuiValue* arguments, int count) {
    auto owned = std::make_shared<OwnedArguments>();
    for (int i = 0; i < count; ++i) {
        owned->values[i] = arguments[i];
        if (arguments[i].tag == VEKGUI_TEXT) {
            owned->texts[i] = text_of(arguments[i]);
            owned->values[i] = text_value(owned->texts[i]);
        }
    }
    ++pending_;
    QMetaObject::invokeMethod(
        &app,
        [this, &app, &handler, owned] {
            VekGuiValue result{};
            if (std::optional<std::string> failure = run_handler(handler, app, owned->values.data(), result)) {
                std::lock_guard guard(lock_);
                if (!failure_) failure_ = std::move(failure);
            }
            --pending_;
        },
        Qt::QueuedConnection);
}

std::optional<std::string> PostedCalls::take_failure() {
    std::lock_guard guard(lock_);
    return std::exchange(failure_, std::nullopt);
}
