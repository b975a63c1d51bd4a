// The application object: the view registry, the message queue and the program's windows, with the typed lookups that operations start from. It lives on the GUI thread;
// the operations (in the area folders) reach it as their first parameter, and the interpreter
// reaches them only through the entry point `call`, which runs them there one at a time.
#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/app/message_queue.h"
#include "gui/app/call_channel.h"
#include "gui/app/posted_calls.h"
#include "gui/app/vek_list.h"
#include "gui/drawing/drawing_state.h"
#include "gui/windows/outside_destruction.h"

class QWidget;
class VekView;
class VekWindow;

class VekInterface : public QObject {
    Q_OBJECT
public:
    VekInterface();
    ~VekInterface() override;

    VekList& registry() { return registry_; }
    MessageQueue& queue() { return queue_; }
    DrawingState& drawing() { return drawing_; }
    // The drawing statements handed over without waiting; used from the interpreter thread.
    PostedCalls& posted() { return posted_; }
    // The road by which the interpreter's calls reach this object's thread.
    CallChannel& calls() { return calls_; }
    // Changes whenever a view is registered, unregistered or destroyed; readable from any thread.
    std::uint64_t view_generation() const;

    // The program's windows, in the order they were opened.
    const std::vector<QPointer<VekWindow>>& windows() const { return windows_; }
    void add_window(VekWindow* window);
    void forget_window(VekWindow* window);

    // The registered view with that identifier, or Error(id, "VIEW").
    VekView* find_view(const std::string& id) const;
    // The program's window that holds the widget, or ErrorGen("Unable to lock window").
    VekWindow* window_of(QWidget* widget) const;

    // Where a new control or view goes: the registered view of that identifier and its window.
    struct Parent {
        VekView* view;
        VekWindow* window;
        // Where a new child of this parent goes when the program asks for the rectangle: no larger
        // than its window can ever be, keeping its left and top edges. A larger one would show
        // nothing more, yet make Qt and the style allocate pixels for all of it.
        QRect fitted(const QRect& wanted) const;
    };
    Parent parent_for_new(const std::string& parent_id) const;
    // Adds a new control, named by its identifier, as the last child of the parent and shows it.
    // It follows its parent's resizing by the window's layout, or by standard_mode while the
    // layout is standard.
    void add_control(QWidget* control, const std::string& id, const Parent& parent, int standard_mode) const;
    // The same for a control that follows its parent by mode whatever the window's layout.
    void add_control_following(QWidget* control, const std::string& id, const Parent& parent, int mode) const;

    // The control of that identifier and kind, searched below every registered view in the order
    // of registration; the first view below which one lies wins. Error(id, type) when none is.
    template <typename Kind>
    Kind* find_control(const std::string& id, const char* type) const {
        auto of_kind = [](QWidget* named) { return qobject_cast<Kind*>(named) != nullptr; };
        return static_cast<Kind*>(find_control(id, type, of_kind));
    }
    // The same search for a control that `accepts`, where its class alone does not tell.
    QWidget* find_control(const std::string& id, const char* type, const std::function<bool(QWidget*)>& accepts) const;
    // The view or control of that identifier, of any kind; null when there is none.
    QWidget* find_any(const std::string& id) const;
    // The widget itself or the first one below it named by the identifier, depth first; null
    // when there is none.
    static QWidget* find_named(QWidget* root, const std::string& id);
    // Unregisters and destroys everything below the widget.
    void remove_children(QWidget* widget);
    // Unregisters and destroys a view with everything below it.
    void remove_view(QWidget* view);

    // Everything queued for `message$`, with the texts other programs sent to the application in
    // their place; callable from any thread.
    std::string GetMessageString(std::string_view application_texts = {}) { return queue_.collect(application_texts); }

    // Closes every window: the program has ended.
    void ExitRequested();

    // The two ways an operation fails: an identifier that names no object of the kind wanted, and
    // anything else. Neither returns.
    [[noreturn]] static void Error(const std::string& id, const char* type);
    [[noreturn]] static void ErrorGen(const std::string& text);

protected:
    // The platform's request to quit is queued for the program, which alone ends itself.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* search_controls(const std::string& id, const std::function<bool(QWidget*)>& accepts) const;

    VekList registry_;
    MessageQueue queue_;
    DrawingState drawing_;
    PostedCalls posted_;
    CallChannel calls_;
    std::vector<QPointer<VekWindow>> windows_;
    OutsideDestruction outside_destruction_{windows_};
};
