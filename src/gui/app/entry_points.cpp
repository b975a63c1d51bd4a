// The library's entry points: the application's life on the main thread, and the one blocking call
// by which the interpreter thread has an operation run on it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMetaObject>

#include <exception>
#include <string>

#include "gui/api/vekgui.h"
#include "gui/app/gui_error.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/vek_interface.h"

namespace {

// Set while the event loop runs; read by the interpreter thread only between `ready` and `quit`.
VekInterface* application = nullptr;

// The scripting socket lives in the user's runtime directory, which only exists in a desktop
// session; elsewhere it is made here, private to the user, as Qt would make it.
bool provide_runtime_directory(const char* path, std::string& failure) {
    QString directory = QString::fromUtf8(path);
    if (QDir().mkpath(directory) &&
        QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return true;
    failure = std::string("can not make the runtime directory ") + path;
    return false;
}

// The texts handed back to the interpreter, kept until the next call of the same entry point.
std::string run_failure, call_failure, collected;

const char* run(const VekGuiStart* start) {
    if (!provide_runtime_directory(start->runtime_directory, run_failure)) return run_failure.c_str();
    // Qt's own debug output and warnings (a missing XDG_RUNTIME_DIR, what the offscreen platform
    // does not support) concern Qt, not the program, and would land amid the program's output.
    // QT_LOGGING_RULES still turns them on.
    QLoggingCategory::setFilterRules("*.debug=false\n*.info=false\n*.warning=false");
    // Qt keeps argc and argv for the application's lifetime and takes its own options out of
    // them, so it gets only the program's name, never the program's arguments.
    static std::string name;
    static char* arguments[2];
    static int count = 1;
    name = start->program_name;
    arguments[0] = name.data();
    QApplication qt(count, arguments);
    // Only the program ends itself, never the last closed window.
    qt.setQuitOnLastWindowClosed(false);
    VekInterface vek(start->scripting_socket);
    application = &vek;
    QMetaObject::invokeMethod(&vek, [start] { start->ready(start->ready_context); }, Qt::QueuedConnection);
    int status = qt.exec();
    application = nullptr;
    if (status == 0) return nullptr;
    run_failure = "the GUI ended with status " + std::to_string(status);
    return run_failure.c_str();
}

const char* call(std::int32_t table, std::int32_t kind, const VekGuiValue* arguments, std::int32_t,
                 VekGuiValue* result) {
    const GuiHandler* handler = find_gui_handler(table, kind);
    if (!handler) {
        call_failure = "the GUI library has no operation for this statement";
        return call_failure.c_str();
    }
    bool ran = false, stopped = false;
    *result = VekGuiValue{};
    QMetaObject::invokeMethod(
        application,
        [&] {
            ran = true;
            // Nothing thrown may leave the library: a GUI error ends the program, anything else
            // (memory running out, say) is reported the same way.
            try {
                handler->run(*application, arguments, *result);
            } catch (const GuiError& failure) {
                stopped = true;
                call_failure = failure.what();
            } catch (const std::exception& failure) {
                stopped = true;
                call_failure = std::string("the GUI failed: ") + failure.what();
            }
        },
        Qt::BlockingQueuedConnection);
    // Qt drops a pending blocking call without running it when the application goes away.
    if (!ran) {
        call_failure = "the GUI has ended";
        return call_failure.c_str();
    }
    return stopped ? call_failure.c_str() : nullptr;
}

VekGuiText collect_messages() {
    collected = application->GetMessageString();
    return {collected.data(), collected.size()};
}

void quit() {
    QMetaObject::invokeMethod(
        application,
        [] {
            application->ExitRequested();
            QApplication::exit(0);
        },
        Qt::QueuedConnection);
}

const VekGuiLibrary library = {run, call, collect_messages, quit};

}  // namespace

extern "C" __attribute__((visibility("default"))) const VekGuiLibrary* vekgui_library() { return &library; }
