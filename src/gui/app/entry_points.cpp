// The library's entry points: the application's life on the main thread, and the one blocking call
// by which the interpreter thread has an operation run on it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMetaObject>

#include "gui/app/gui_error.h"
#include "gui/app/vek_interface.h"
#include "gui/gui_api.h"

namespace {

// Set while the event loop runs; read by the interpreter thread only between `ready` and `quit`.
VekInterface* application = nullptr;

// The scripting socket lives in the user's runtime directory, which only exists in a desktop
// session; elsewhere it is made here, private to the user, as Qt would make it.
bool provide_runtime_directory(const std::string& path, std::string& failure) {
    QString directory = QString::fromStdString(path);
    if (QDir().mkpath(directory) &&
        QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return true;
    failure = "can not make the runtime directory " + path;
    return false;
}

bool run(const GuiStart& start, std::string& failure) {
    if (!provide_runtime_directory(start.runtime_directory, failure)) return false;
    // Qt's own debug output and warnings (a missing XDG_RUNTIME_DIR, what the offscreen platform
    // does not support) concern Qt, not the program, and would land amid the program's output.
    // QT_LOGGING_RULES still turns them on.
    QLoggingCategory::setFilterRules("*.debug=false\n*.info=false\n*.warning=false");
    // Qt keeps argc and argv for the application's lifetime and takes its own options out of
    // them, so it gets only the program's name, never the program's arguments.
    static std::string name;
    static char* arguments[2];
    static int count = 1;
    name = start.program_name;
    arguments[0] = name.data();
    QApplication qt(count, arguments);
    // Only the program ends itself, never the last closed window.
    qt.setQuitOnLastWindowClosed(false);
    VekInterface vek(start.scripting_socket);
    application = &vek;
    QMetaObject::invokeMethod(&vek, start.ready, Qt::QueuedConnection);
    int status = qt.exec();
    application = nullptr;
    if (status != 0) failure = "the GUI ended with status " + std::to_string(status);
    return status == 0;
}

bool call(const std::function<void(VekOperations&)>& op, std::string& error) {
    bool ran = false, stopped = false;
    QMetaObject::invokeMethod(
        application,
        [&] {
            ran = true;
            try {
                op(*application);
            } catch (const GuiError& failure) {
                stopped = true;
                error = failure.what();
            }
        },
        Qt::BlockingQueuedConnection);
    // Qt drops a pending blocking call without running it when the application goes away.
    if (!ran) {
        error = "the GUI has ended";
        return false;
    }
    return !stopped;
}

std::string collect_messages() { return application->GetMessageString(); }

void quit() {
    QMetaObject::invokeMethod(
        application,
        [] {
            application->ExitRequested();
            QApplication::exit(0);
        },
        Qt::QueuedConnection);
}

const GuiEntryPoints entry_points = {run, call, collect_messages, quit};

}  // namespace

extern "C" __attribute__((visibility("default"))) const GuiEntryPoints* vekgui_entry_points() { return &entry_points; }
