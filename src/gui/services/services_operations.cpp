#include "gui/services/services_operations.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include "gui/app/gui_handlers.h"
#include "gui/app/texts.h"
#include "gui/app/vek_interface.h"
#include "gui/services/alert_box.h"
#include "gui/services/file_dialog.h"
#include "gui/services/file_sound.h"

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

void ClipboardCopy(VekInterface&, const std::string& text) {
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
    if (!FileSound::can_play()) return;
    new FileSound(QFileInfo(file_path(file)).absoluteFilePath(), loop > 0, &app);
}

const GuiHandler services_handlers[] = {
    GUI_STATEMENT(cCREATEALERT, CreateAlert),
    GUI_FUNCTION(fALERT, NewAlert),
    GUI_FUNCTION(fFILEPANEL_LOAD, LoadFilePanel),
    GUI_FUNCTION(fFILEPANEL_SAVE, SaveFilePanel),
    GUI_FUNCTION(fFILEPANEL_SAVE_NAMED, SaveFilePanel),
    GUI_STATEMENT(cCLIPBOARDCOPY, ClipboardCopy),
    GUI_FUNCTION(fCLIPBOARD_PASTE, ClipboardPaste),
    GUI_STATEMENT(cSOUNDPLAY, SoundPlay),
};
VEK_REGISTER_GUI_HANDLERS(services_handlers);
