// The library's entry points: the application's life on the main thread, and the one blocking call
// by which the interpreter thread has an operation run on it.
#include <QApplication>
#include <QString>
#include <QtGlobal>
#include <QMetaObject>

#include <optional>
#include <string>
#include <string_view>

#include "gui/api/platform_choice.h"
#include "gui/api/vekgui.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/posted_calls.h"
#include "gui/app/vek_interface.h"
#include "gui/services/sound_module.h"

namespace {

// Set while the event loop runs; read by the interpreter thread only between `ready` and `quit`.
VekInterface* application = nullptr;

// The texts handed back to the interpreter, kept until the next call of the same entry point.
std::string run_failure, call_failure, collected;

// Qt's messages: the failures that end the GUI go to the interpreter, which ends the program with
// a clear report; the rest concern Qt, not the program, and would land amid the program's output,
// so they are shown only when QT_LOGGING_RULES asks for Qt's messages.
void (*report_failure)(const char* text) = nullptr;
QtMessageHandler qt_own_handler = nullptr;
bool event_loop_started = false;

// Qt's "no platform plugin could be initialized" message ends with the list of those it has: the
// platform asked for is named with what asked for it, and whether Qt lacks it or could not start it.
std::string platform_failure(const QString& message) {
    static const QString available = "Available platform plugins are: ";
    qsizetype at = message.indexOf(available);
    if (at < 0) return "Can not open a window: " + message.section('\n', 0, 0).toStdString();
    QString names = message.mid(at + available.size()).section('\n', 0, 0);
    if (names.endsWith('.')) names.chop(1);
    PlatformChoice platform = chosen_platform();
    std::string asked = "\"" + platform.name + "\"";
    if (std::string_view(platform.because) != "QT_QPA_PLATFORM") asked += std::string(" for ") + platform.because;
    if (names.split(", ").contains(QString::fromStdString(platform.name)))
        return "Can not open a window: Qt could not start its platform " + asked;
    return "Can not open a window: Qt has no platform " + asked + " (it has " + names.toStdString() + ")";
}

void on_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt ends the process by itself when the X server goes away or drops the connection (as it
    // does for xkill), right after saying so.
    if (message.startsWith("The X11 connection broke"))
        report_failure("Lost the connection to the display (the X server went away or closed the connection)");
    if (type == QtFatalMsg) {
        std::string text = event_loop_started ? "The GUI failed: " + message.section('\n', 0, 0).toStdString()
                                              : platform_failure(message);
        report_failure(text.c_str());
    }
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES")) qt_own_handler(type, context, message);
}

const char* run(const VekGuiStart* start) {
    report_failure = start->failed;
    set_sound_module_path(start->sound_module);
    qt_own_handler = qInstallMessageHandler(on_qt_message);
    // Qt keeps argc and argv for the application's lifetime and takes its own options out of
    // them, so it gets only the program's name, never the program's arguments, and the platform
    // where it would miss it: left to itself, Qt looks for an X server where only a Wayland
    // display is set.
    static std::string name, platform_option = "-platform", platform;
    static char* arguments[4];
    static int count = 1;
    name = start->program_name;
    arguments[0] = name.data();
    PlatformChoice chosen = chosen_platform();
    if (std::string_view(chosen.because) == "WAYLAND_DISPLAY") {
        platform = chosen.name;
        arguments[count++] = platform_option.data();
        arguments[count++] = platform.data();
    }
    QApplication qt(count, arguments);
    // Only the program ends itself, never the last closed window.
    qt.setQuitOnLastWindowClosed(false);
    VekInterface vek;
    application = &vek;
    QMetaObject::invokeMethod(
        &vek,
        [start] {
            event_loop_started = true;
            start->ready(start->ready_context);
        },
        Qt::QueuedConnection);
    int status = qt.exec();
    application = nullptr;
    if (status == 0) return nullptr;
    run_failure = "the GUI ended with status " + std::to_string(status);
    return run_failure.c_str();
}

const char* call(std::int32_t table, std::int32_t kind, const VekGuiValue* arguments, std::int32_t count,
                 VekGuiValue* result) {
    const GuiHandler* handler = find_gui_handler(table, kind);
    if (!handler) {
        call_failure = "the GUI library has no operation for this statement";
        return call_failure.c_str();
    }
    *result = VekGuiValue{};
    PostedCalls& posted = application->posted();
    if (std::optional<std::string> failure = posted.take_failure()) {
        call_failure = std::move(*failure);
        return call_failure.c_str();
    }
    if (posted.may_post(*handler, arguments, application->view_generation())) {
        posted.post(*application, *handler, arguments, count);
        return nullptr;
    }
    struct Waited {
        const GuiHandler* handler;
        const VekGuiValue* arguments;
        VekGuiValue* result;
        std::optional<std::string> failure;
    } waited{handler, arguments, result, std::nullopt};
    bool ran = application->calls().run(
        [](void* context) {
            auto* call = static_cast<Waited*>(context);
            call->failure = run_handler(*call->handler, *application, call->arguments, *call->result);
        },
        &waited, table != VEKGUI_STATEMENT);
    std::optional<std::string>& failure = waited.failure;
    // A call that the GUI ended before does not run.
    if (!ran) {
        call_failure = "the GUI has ended";
        return call_failure.c_str();
    }
    if (failure) {
        call_failure = std::move(*failure);
        return call_failure.c_str();
    }
    posted.remember(*handler, arguments, application->view_generation());
    return nullptr;
}

VekGuiText collect_messages(VekGuiText application_texts) {
    collected = application->GetMessageString(std::string_view(application_texts.bytes, application_texts.length));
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
