// The GUI library as the interpreter sees it. The library (libvekgui, built on Qt) implements these
// operations; the interpreter loads it at its first GUI operation and reaches it only through the
// entry points below, so nothing here may depend on Qt.
#pragma once
#include <functional>
#include <string>

// A rectangle as programs write it: left, top, right and bottom edge, both edges included, so
// 0,0 to 99,49 covers 100 by 50 pixels.
struct Rect {
    float left, top, right, bottom;
};

// The operations of the application object. Every one runs on the GUI thread; a failure that stops
// the program (an identifier that names nothing, an unknown option) leaves the operation through
// the library's own error, which the entry point `call` turns into its error text.
class VekOperations {
public:
    // Windows.
    virtual void OpenWindow(const Rect& frame, const std::string& id, const std::string& title) = 0;
    virtual int CloseWindow(const std::string& id) = 0;
    virtual void SetLayout(const std::string& layout, const std::string& id) = 0;
    virtual void WindowSet(const std::string& option, const std::string& value, const std::string& id) = 0;
    virtual void WindowSet(const std::string& option, const std::string& id) = 0;
    virtual void WindowSet(const std::string& option, double x, double y, const std::string& id) = 0;
    virtual void WindowShow(const std::string& id) = 0;
    virtual void WindowHide(const std::string& id) = 0;
    virtual int WindowGet(const std::string& id, const std::string& option) = 0;
    virtual int DesktopParam(bool width) = 0;

    // Views.
    virtual void View(const Rect& frame, const std::string& id, const std::string& parent) = 0;
    virtual void WindowClear(const std::string& id) = 0;
    virtual void DropZone(const std::string& id) = 0;
    virtual int MenuHeight() = 0;

protected:
    ~VekOperations() = default;
};

// What the interpreter tells the library when the application starts.
struct GuiStart {
    std::string program_name;       // the executable's name, for the platform
    std::string runtime_directory;  // the user's directory for sockets, made when missing
    std::string scripting_socket;   // the local socket on which other programs send texts to this one
    std::function<void()> ready;   // called on the GUI thread once the event loop runs
};

struct GuiEntryPoints {
    // Runs the application on the calling thread, the process's main thread, until `quit`.
    // Returns false, with the reason in failure, when the application could not start.
    bool (*run)(const GuiStart& start, std::string& failure);
    // Runs op on the GUI thread and waits until it is done. Returns false, with the error text in
    // error, when a GUI error stopped it.
    bool (*call)(const std::function<void(VekOperations&)>& op, std::string& error);
    // Takes every text queued for `message$` since the last call; callable from any thread.
    std::string (*collect_messages)();
    // Closes every window and ends the event loop; callable from any thread.
    void (*quit)();
};

// The one symbol the interpreter looks up in the library.
#define VEKGUI_ENTRY_POINTS_SYMBOL "vekgui_entry_points"
extern "C" const GuiEntryPoints* vekgui_entry_points();
