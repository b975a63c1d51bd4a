// The application object: owns every GUI operation, the view registry, the message queue and the
// scripting server. It lives on the GUI thread; the interpreter reaches its operations only through
// the entry point `call`, which runs them there one at a time.
#pragma once
#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

#include "gui/app/message_queue.h"
#include "gui/app/scripting_server.h"
#include "gui/gui_api.h"
#include "gui/windows/vek_list.h"

class VekView;
class VekWindow;

class VekInterface : public QObject, public VekOperations {
    Q_OBJECT
public:
    explicit VekInterface(const std::string& scripting_socket);
    ~VekInterface() override;

    // Windows (gui/windows/window_operations.cpp).
    void OpenWindow(const Rect& frame, const std::string& id, const std::string& title) override;
    int CloseWindow(const std::string& id) override;
    void SetLayout(const std::string& layout, const std::string& id) override;
    void WindowSet(const std::string& option, const std::string& value, const std::string& id) override;
    void WindowSet(const std::string& option, const std::string& id) override;
    void WindowSet(const std::string& option, double x, double y, const std::string& id) override;
    void WindowShow(const std::string& id) override;
    void WindowHide(const std::string& id) override;
    int WindowGet(const std::string& id, const std::string& option) override;
    int DesktopParam(bool width) override;

    // Views (gui/windows/view_operations.cpp).
    void View(const Rect& frame, const std::string& id, const std::string& parent) override;
    void WindowClear(const std::string& id) override;
    void DropZone(const std::string& id) override;
    int MenuHeight() override;

    // Everything queued for `message$`; callable from any thread.
    std::string GetMessageString() { return queue_.collect(); }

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
    // The common first step of view operations: the registered view and its window.
    VekView* find_view(const std::string& id) const;
    VekWindow* window_of(VekView* view) const;
    // Unregisters and destroys everything below view.
    void RemoveView(QWidget* view);

    VekList registry_;
    MessageQueue queue_;
    ScriptingServer scripting_;
    std::vector<QPointer<VekWindow>> windows_;  // in the order they were opened
};
