/*
 * Carries out the program's statements and functions for alerts, file panels, page setup,
 * printing, the clipboard and sound. The handlers keep no state of their own between calls: they
 * convert between the program's strings and Qt's, pass the work to the helpers of each service and
 * return plain numbers or strings. PrinterConfig and Printer work together through the settings
 * file, which the first writes and the second reads. The table at the end ties the handlers to
 * their identifiers.
 */
#include "gui/services/services_operations.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QSaveFile>

#include "gui/app/gui_handlers.h"
#include "gui/app/texts.h"
#include "gui/app/vek_interface.h"
#include "gui/services/alert_box.h"
#include "gui/services/file_dialog.h"
#include "gui/services/page_settings.h"
#include "gui/services/print_job.h"
#include "gui/services/print_sources.h"
#include "gui/services/sound_module.h"

namespace {

// Clipboard texts are the program's bytes, UTF-8 for every other program.
const QString plain_text = QStringLiteral("text/plain");

}  // namespace

void CreateAlert(VekInterface&, const std::string& text, const std::string& label, const std::string& type) {
    run_alert(text, {label}, type);
}

int NewAlert(VekInterface&, const std::string& text, const std::string& button1, const std::string& button2,
             const std::string& button3, const std::string& type) {
    // An empty second or third label leaves that button out; the first is always there.
    std::vector<std::string> labels{button1};
    // The result counts the buttons shown, not the parameters: with "Yes", an empty second label
    // and "No", pressing "No" returns 2.
    for (const std::string* label : {&button2, &button3})
        if (!label->empty()) labels.push_back(*label);
    return run_alert(text, labels, type);
}

std::string LoadFilePanel(VekInterface&, const std::string& start) {
    return FileDialog::OpenDialog(QStringLiteral("Open"), start);
}

std::string SaveFilePanel(VekInterface&, const std::string& start) {
    return FileDialog::SaveDialog(QStringLiteral("Save"), start, std::string());
}

std::string SaveFilePanel(VekInterface&, const std::string& start, const std::string& name) {
    return FileDialog::SaveDialog(QStringLiteral("Save"), start, name);
}

void PrinterConfig(VekInterface&, const std::string& file) {
    QString path = file_path(file);
    QPrinter printer(QPrinter::HighResolution);
    SettingsReading reading = read_page_settings(path);
    // The dialog starts from the settings in the file, where it holds usable ones.
    if (reading.status != SettingsReading::found || !apply_page_settings(reading.settings, printer)) {
        // A rejected reading can hold bad values: "pages: 0 to 5" sets the first page to 0 before
        // it is refused. Without this reset that range would be written back below.
        reading.settings = PageSettings();
        prepare_without_settings(printer, QString());
    }
    if (!run_page_setup(printer)) return;
    // QSaveFile replaces the old file only at commit, so a write that fails leaves the former
    // settings in place.
    QSaveFile settings(path);
    if (!settings.open(QIODevice::WriteOnly)) return;
    // The dialog's own page range is not read; the range of the file, or the default one, is kept.
    const PageSettings& start = reading.settings;
    settings.write(page_settings_text(page_settings_of(printer, start.first_page, start.last_page)));
    settings.commit();
}

int Printer(VekInterface& app, const std::string& job, const std::string& file, const std::string& id) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(shown_text(job));
    SettingsReading reading = read_page_settings(file_path(file));
    switch (reading.status) {
        case SettingsReading::rejected: return print_settings_rejected;
        case SettingsReading::found:
            if (!apply_page_settings(reading.settings, printer)) return print_settings_rejected;
            break;
        // No settings were filled in, so the range passed on below is the default, every page.
        case SettingsReading::none:
            prepare_without_settings(printer, shown_text(job));
            if (!run_page_setup(printer)) return print_setup_cancelled;
            break;
    }
    // Looked up after the setup dialog, which runs the event loop, so a pointer taken earlier
    // could be stale. The source needs the final page layout too, as its width comes from the
    // printer.
    QWidget* target = app.find_any(id);
    if (!target) return print_no_view;
    return print_pages(printer, *print_source_for(target, printable_width(printer)), reading.settings.first_page,
                       reading.settings.last_page);
}

void ClipboardCopy(VekInterface&, const std::string& text) {
    // The clipboard takes ownership of the data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setData(plain_text, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string ClipboardPaste(VekInterface&) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(plain_text)) return std::string();
    return data->data(plain_text).toStdString();
}

void SoundPlay(VekInterface& app, const std::string& file, int loop) {
    // Without a sound module the statement does nothing. A loop of 0 or below counts as no loop.
    if (const SoundModule* sound = sound_module())
        sound->play(QFileInfo(file_path(file)).absoluteFilePath(), loop > 0, &app);
}

const GuiHandler services_handlers[] = {
    GUI_STATEMENT(cCREATEALERT, CreateAlert),
    GUI_FUNCTION(fALERT, NewAlert),
    GUI_FUNCTION(fFILEPANEL_LOAD, LoadFilePanel),
    GUI_FUNCTION(fFILEPANEL_SAVE, SaveFilePanel),
    GUI_FUNCTION(fFILEPANEL_SAVE_NAMED, SaveFilePanel),
    GUI_STATEMENT(cPRINTERCONFIG, PrinterConfig),
    GUI_FUNCTION(fPRINTER, Printer),
    GUI_STATEMENT(cCLIPBOARDCOPY, ClipboardCopy),
    GUI_FUNCTION(fCLIPBOARD_PASTE, ClipboardPaste),
    GUI_STATEMENT(cSOUNDPLAY, SoundPlay),
};
VEK_REGISTER_GUI_HANDLERS(services_handlers);
