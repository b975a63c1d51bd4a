#include "gui/bridge/gui_host.h"

#include <malloc.h>
#include <pthread.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "bind/bound_layout.h"
#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "gui/api/vekgui.h"
#include "gui/bridge/display_check.h"
#include "gui/bridge/gui_commands.h"
#include "gui/bridge/gui_loader.h"
#include "gui/bridge/scripting_receiver.h"
#include "gui/bridge/signature.h"

namespace {

enum class GuiState { not_started, requested, running, failed };

// Shared by the two threads. argc and argv are set before the interpreter starts; the other fields
// are read and written under the lock.
struct Host {
    std::mutex lock;
    std::condition_variable changed;
    bool hosting = false;  // the main thread waits to run the application
    bool interpreter_done = false;
    std::optional<int> finished_with;  // the exit code, once the program has finished
    GuiState state = GuiState::not_started;
    std::string failure;
    const VekGuiLibrary* library = nullptr;
    int argc = 0;
    char** argv = nullptr;
};

Host host;

void set_state(GuiState state, const std::string& failure = {}) {
    std::lock_guard<std::mutex> guard(host.lock);
    host.state = state;
    host.failure = failure;
    host.changed.notify_all();
}

// Main thread, inside the GUI: it can not start or go on. The program ends with the report, with exit
// code 1 when the GUI could not start (as when no display can be opened) and -1 once it ran. The
// interpreter thread may still run, so the process ends at once, without running its clean-up.
// A program that had finished (and waits in its closing pause) ends as it finished, unreported.
[[noreturn]] void end_for_gui_failure(const char* text) {
    bool started;
    std::optional<int> finished;
    {
        std::lock_guard<std::mutex> guard(host.lock);
        started = host.state == GuiState::running;
        finished = host.finished_with;
    }
    if (finished) {
        std::fflush(stdout);
        std::_Exit(*finished);
    }
    report_gui_error(text);
    std::_Exit(started ? 255 : 1);
}

// The GUI ended the process in a way of its own, with the program still running: say so.
void report_unexpected_end() {
    std::lock_guard<std::mutex> guard(host.lock);
    if (host.interpreter_done) return;
    std::fflush(stdout);
    std::fputs("---Error: The GUI ended the program\n", stderr);
}

// Main thread: load the library and run the application until the interpreter has finished.
void run_application() {
    std::string failure, sound_module;
    const VekGuiLibrary* library = load_gui_library(failure, sound_module);
    if (!library) {
        set_state(GuiState::failed, failure);
        return;
    }
    std::string program_name = host.argc > 0 ? host.argv[0] : "vek";
    VekGuiStart start{};
    start.program_name = program_name.c_str();
    start.sound_module = sound_module.empty() ? nullptr : sound_module.c_str();
    start.ready = [](void* running) {
        std::lock_guard<std::mutex> guard(host.lock);
        host.library = static_cast<const VekGuiLibrary*>(running);
        host.state = GuiState::running;
        host.changed.notify_all();
    };
    start.ready_context = const_cast<VekGuiLibrary*>(library);
    start.failed = end_for_gui_failure;
    std::atexit(report_unexpected_end);
    if (const char* problem = library->run(&start)) set_state(GuiState::failed, problem);
}

}  // namespace

bool program_may_use_gui() {
    for (Command* cmd = cmdroot; cmd; cmd = cmd->next) {
        // A program compiled at run time may do anything.
        if (is_gui_command(cmd) || cmd->type == cCOMPILE) return true;
    }
    return false;
}

namespace {

// The text in which the program declares its signature. A bound program's text starts with the
// libraries it imports; its own text follows the line that ends the imports.
std::string_view declaring_text() {
    std::string_view text = program_text;
    if (!is_bound) return text;
    std::size_t imports_end = text.find(bound_layout::end_of_import_line);
    return imports_end == std::string_view::npos ? text : text.substr(imports_end + bound_layout::end_of_import_line.size());
}

// Runs a program that may need the GUI on the interpreter thread, while this thread, the main
// one, waits and runs the application once the program asks for it.
bool host_execution(int (*execute)(), int& status) {
    if (!program_may_use_gui()) return false;
    host.hosting = true;
    // Reachable by other programs from the start, as the application object is.
    std::string unreachable = start_scripting_receiver(program_signature(declaring_text()));
    if (!unreachable.empty()) error_with_line(WARNING, unreachable, -1);
    // Every thread allocates from the main arena. An arena of its own would give the interpreter
    // its memory a page at a time, each page one mprotect call, where the main arena grows by a
    // pad of many pages: a program that builds many records spent a fifth of its run in them.
    // Refused, the setting would only leave the run slower.
    mallopt(M_ARENA_MAX, 1);
    run_finished = [](int exit_code) {
        std::lock_guard<std::mutex> guard(host.lock);
        host.finished_with = exit_code;
    };
    std::thread interpreter([&] {
        pthread_setname_np(pthread_self(), "VekInterpreter");
        on_interpreter_thread = true;
        try {
            status = execute();
        } catch (const ProgramEnd& end) {
            status = end.code;
        }
        std::lock_guard<std::mutex> guard(host.lock);
        if (host.state == GuiState::running) host.library->quit();
        host.interpreter_done = true;
        host.changed.notify_all();
    });
    on_interpreter_thread = false;
    std::unique_lock<std::mutex> guard(host.lock);
    host.changed.wait(guard, [] { return host.interpreter_done || host.state == GuiState::requested; });
    bool gui_requested = !host.interpreter_done;
    guard.unlock();
    if (gui_requested) run_application();
    interpreter.join();
    stop_scripting_receiver();
    return true;
}

}  // namespace

int run_with_gui(int argc, char** argv, const std::function<int()>& body) {
    host.argc = argc;
    host.argv = argv;
    execution_host = host_execution;
    return body();
}

const VekGuiLibrary* gui_library() {
    std::unique_lock<std::mutex> guard(host.lock);
    if (host.state == GuiState::not_started) {
        std::string problem = !host.hosting ? "Can not open a window: the interpreter runs without its GUI host" : display_problem();
        if (!problem.empty()) {
            host.state = GuiState::failed;
            host.failure = problem;
            return nullptr;
        }
        host.state = GuiState::requested;
        host.changed.notify_all();
        host.changed.wait(guard, [] { return host.state != GuiState::requested; });
    }
    return host.state == GuiState::running ? host.library : nullptr;
}

const std::string& gui_failure() { return host.failure; }

bool gui_running() {
    std::lock_guard<std::mutex> guard(host.lock);
    return host.state == GuiState::running;
}
