#include "gui/bridge/bridge.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/diagnostics.h"
#include "engine/installation.h"
#include "engine/run_state.h"
#include "gui/bridge/gui_loader.h"
#include "gui/api/gui_values.h"
#include "gui/bridge/message_send.h"
#include "gui/bridge/processes.h"
#include "gui/bridge/scripting_receiver.h"
#include "gui/bridge/gui_host.h"
#include "gui/bridge/gui_wrappers.h"
#include "gui/api/option_words.h"
#include "io/streams.h"

int winopened = 0;

namespace {

// Programs poll message$ in their main loop; the pause keeps such a loop at about twelve rounds a
// second instead of spinning.
constexpr auto message_pause = std::chrono::milliseconds(80);
// Loops that poll the mouse or the keyboard run at most some fifty rounds a second.
constexpr auto input_pause = std::chrono::milliseconds(20);

// Fixed metrics of the original platform's tab views and scroll bars, which programs lay out by.
constexpr int tab_height = 25;
constexpr int scrollbar_width = 14;

// The end of the run pauses while windows are open.
const bool window_count_known = (open_window_count = [] { return winopened; }, true);

// The library, started when needed; null after reporting why it can not start.
const VekGuiLibrary* started_library() {
    const VekGuiLibrary* gui = gui_library();
    if (!gui) error(ERROR, gui_failure());
    return gui;
}

// The text results of the bridges' own work, kept until the next one.
VekGuiValue own_text(std::string text) {
    static std::string kept;
    kept = std::move(text);
    return text_value(kept);
}

// A poll of the mouse or the keyboard waits for the user, as message$ does.
VekGuiValue after_input_pause(const GuiRow& row, const VekGuiValue* arguments) {
    flush_output();
    std::this_thread::sleep_for(input_pause);
    return run_in_library(row, arguments);
}

int query(GuiQuery which) {
    return static_cast<int>(number_of(gui_query(which)));
}

}  // namespace

VekGuiValue run_in_library(const GuiRow& row, const VekGuiValue* arguments) {
    VekGuiValue result{};
    const VekGuiLibrary* gui = started_library();
    if (!gui) return result;
    if (const char* failure = gui->call(row.table, row.kind, arguments, row.call.count, &result))
        stop_for_gui_error(failure);
    return result;
}

VekGuiValue vi_OpenWindow(const GuiRow& row, const VekGuiValue* arguments) {
    // A window the GUI could not even start for is not counted: the run ends without a pause.
    if (!started_library()) return {};
    VekGuiValue result = run_in_library(row, arguments);
    ++winopened;
    return result;
}

VekGuiValue vi_CloseWindow(const GuiRow& row, const VekGuiValue* arguments) {
    VekGuiValue result = run_in_library(row, arguments);
    if (number_of(result) == 1) --winopened;
    return result;
}

// Programs are not translated: `localize` has no effect, with or without a catalogue name, so it
// never starts the GUI.
VekGuiValue vi_SetLocalize(const GuiRow&, const VekGuiValue*) { return {}; }

VekGuiValue vi_SetLocalize2(const GuiRow&, const VekGuiValue*) { return {}; }

VekGuiValue vi_CheckMessages(const GuiRow&, const VekGuiValue*) {
    const VekGuiLibrary* gui = started_library();
    if (!gui) return own_text("");
    // Whatever the program printed reaches a pipe before it waits for the user.
    flush_output();
    std::this_thread::sleep_for(message_pause);
    std::string received = take_scripting_texts();
    VekGuiText texts = gui->collect_messages({received.data(), received.size()});
    return own_text(std::string(texts.bytes, texts.length));
}

VekGuiValue vi_WindowCount(const GuiRow&, const VekGuiValue*) { return number_value(winopened); }

// The text stands for itself, whatever its length.
VekGuiValue vi_Translate(const GuiRow&, const VekGuiValue* arguments) { return arguments[0]; }

VekGuiValue vi_MessageSend(const GuiRow&, const VekGuiValue* arguments) {
    return number_value(send_scripting_text(text_of(arguments[0]), text_of(arguments[1])));
}

VekGuiValue vi_ThreadKill(const GuiRow&, const VekGuiValue* arguments) {
    std::string option = text_of(arguments[0]);
    int id = arguments[1].as.integer;
    if (has_word(option, "threadid")) {
        // Linux ends single threads only from inside: of this program's threads the interpreter
        // is the one that can stop, and stopping it ends the program at once.
        if (id == static_cast<int>(syscall(SYS_gettid))) {
            flush_output();
            throw ProgramEnd{0};
        }
        return number_value(0);
    }
    if (has_word(option, "teamid")) return number_value(kill_process(id) ? 1 : 0);
    stop_for_gui_error("Unknown Option");
}

VekGuiValue vi_ThreadGet(const GuiRow&, const VekGuiValue* arguments) {
    std::string option = text_of(arguments[0]);
    std::string name = text_of(arguments[1]);
    if (has_word(option, "threadid")) return number_value(find_own_thread(name));
    if (has_word(option, "teamid")) return number_value(find_process(name));
    stop_for_gui_error("Unknown Option");
}

VekGuiValue vi_GetMouseMessages(const GuiRow& row, const VekGuiValue* arguments) {
    return after_input_pause(row, arguments);
}

VekGuiValue vi_KeyboardMessages(const GuiRow& row, const VekGuiValue* arguments) {
    return after_input_pause(row, arguments);
}

int vi_DesktopWidth() { return query(qDESKTOP_WIDTH); }

int vi_DesktopHeight() { return query(qDESKTOP_HEIGHT); }

int vi_MenuHeight() {
    // Without a running GUI there is no menu bar, and no reason to start the GUI to say so.
    if (!gui_running()) return -1;
    return query(qMENU_HEIGHT);
}

int vi_TabHeight() { return tab_height; }

int vi_ScrollbarWidth() { return scrollbar_width; }

std::string vi_GetApplicationDirectory() { return executable_directory(); }
