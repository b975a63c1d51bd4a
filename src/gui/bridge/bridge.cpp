#include "gui/bridge/bridge.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "gui/bridge/gui_loader.h"
#include "gui/bridge/message_send.h"
#include "gui/bridge/processes.h"
#include "gui/gui_functions.h"
#include "gui/gui_host.h"
#include "gui/option_words.h"
#include "io/streams.h"

int winopened = 0;

namespace {

// Programs poll message$ in their main loop; the pause keeps such a loop at about twelve rounds a
// second instead of spinning.
constexpr auto message_pause = std::chrono::milliseconds(80);

// Fixed metrics of the original platform's tab views and scroll bars, which programs lay out by.
constexpr int tab_height = 25;
constexpr int scrollbar_width = 14;

int current_line = 0;
std::string current_file;

// The end of the run pauses while windows are open.
const bool window_count_known = (open_window_count = [] { return winopened; }, true);

// Runs op on the GUI thread; false when the GUI can not start, which is reported as an error.
bool on_gui(const std::function<void(VekOperations&)>& op) {
    const GuiEntryPoints* gui = gui_library();
    if (!gui) {
        error(ERROR, gui_failure());
        return false;
    }
    std::string failure;
    if (!gui->call(op, failure)) vi_ErrorGen(failure);
    return true;
}

}  // namespace

void vi_SetCurrentLineNumber(int line, const std::string& library) {
    current_line = line;
    current_file = library == "main" ? main_file_name : library;
}

std::string vi_GetApplicationDirectory() { return executable_directory(); }

void vi_ErrorGen(const std::string& text) {
    flush_output();
    std::fprintf(stderr, "---Error in %s, line %d: %s\n---Error: Program stopped due to an error \n", current_file.c_str(),
                 current_line, text.c_str());
    std::fflush(stderr);
    throw ProgramEnd{-1};
}

void vi_OpenWindow(const Rect& frame, const std::string& id, const std::string& title) {
    if (on_gui([&](VekOperations& app) { app.OpenWindow(frame, id, title); })) ++winopened;
}

int vi_CloseWindow(const std::string& id) {
    int closed = 0;
    on_gui([&](VekOperations& app) { closed = app.CloseWindow(id); });
    if (closed == 1) --winopened;
    return closed;
}

void vi_WindowSet1(const std::string& option, const std::string& value, const std::string& window) {
    on_gui([&](VekOperations& app) { app.WindowSet(option, value, window); });
}

void vi_WindowSet3(const std::string& option, double x, double y, const std::string& window) {
    on_gui([&](VekOperations& app) { app.WindowSet(option, x, y, window); });
}

void vi_WindowSet4(const std::string& option, const std::string& window) {
    on_gui([&](VekOperations& app) { app.WindowSet(option, window); });
}

void vi_WindowShow(const std::string& window) {
    on_gui([&](VekOperations& app) { app.WindowShow(window); });
}

void vi_WindowHide(const std::string& window) {
    on_gui([&](VekOperations& app) { app.WindowHide(window); });
}

void vi_SetLayout(const std::string& layout, const std::string& window) {
    on_gui([&](VekOperations& app) { app.SetLayout(layout, window); });
}

int vi_WindowGet(const std::string& window, const std::string& option) {
    int value = 0;
    on_gui([&](VekOperations& app) { value = app.WindowGet(window, option); });
    return value;
}

void vi_View(const Rect& frame, const std::string& id, const std::string& parent) {
    on_gui([&](VekOperations& app) { app.View(frame, id, parent); });
}

void vi_WindowClear(const std::string& id) {
    on_gui([&](VekOperations& app) { app.WindowClear(id); });
}

void vi_DropZone(const std::string& id) {
    on_gui([&](VekOperations& app) { app.DropZone(id); });
}

std::string vi_CheckMessages() {
    const GuiEntryPoints* gui = gui_library();
    if (!gui) {
        error(ERROR, gui_failure());
        return "";
    }
    std::this_thread::sleep_for(message_pause);
    return gui->collect_messages();
}

int vi_MessageSend(const std::string& signature, const std::string& text) {
    return send_scripting_text(signature, text);
}

int vi_ThreadKill(const std::string& option, int id) {
    if (has_word(option, "threadid")) {
        // Linux ends single threads only from inside: of this program's threads the interpreter
        // is the one that can stop, and stopping it ends the program at once.
        if (id == static_cast<int>(syscall(SYS_gettid))) {
            flush_output();
            throw ProgramEnd{0};
        }
        return 0;
    }
    if (has_word(option, "teamid")) return kill_process(id) ? 1 : 0;
    vi_ErrorGen("Unknown Option");
}

int vi_ThreadGet(const std::string& option, const std::string& name) {
    if (has_word(option, "threadid")) return find_own_thread(name);
    if (has_word(option, "teamid")) return find_process(name);
    vi_ErrorGen("Unknown Option");
}

int vi_DesktopWidth() {
    int width = 0;
    on_gui([&](VekOperations& app) { width = app.DesktopParam(true); });
    return width;
}

int vi_DesktopHeight() {
    int height = 0;
    on_gui([&](VekOperations& app) { height = app.DesktopParam(false); });
    return height;
}

int vi_MenuHeight() {
    // Without a running GUI there is no menu bar, and no reason to start the GUI to say so.
    if (!gui_running()) return -1;
    int height = -1;
    on_gui([&](VekOperations& app) { height = app.MenuHeight(); });
    return height;
}

int vi_TabHeight() { return tab_height; }

int vi_ScrollbarWidth() { return scrollbar_width; }
