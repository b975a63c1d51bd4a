/*
 * Asks the user for a file to open or a place to save to. Both methods build a dialog at a start
 * path and set its mode, then let one shared helper run it; between them an empty path stands for
 * a cancelled dialog.
 */
#include "gui/services/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "gui/app/texts.h"

namespace {

QString start_path(const std::string& path) {
    if (path.empty()) return QString();
    QString given = file_path(path);
    return QFileInfo::exists(given) ? given : QDir::homePath();
}

// Runs the prepared panel; the chosen path, or nothing when the user cancels.
QString chosen(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return QString();
    // Both modes in use here select a single file, so the first entry is the whole answer.
    QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

}  // namespace

std::string FileDialog::OpenDialog(const QString& title, const std::string& start) {
    QFileDialog dialog(nullptr, title, start_path(start));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QString path = chosen(dialog);
    // The path is checked again after the dialog, so a file that does not exist counts as
    // cancelled.
    return !path.isEmpty() && QFileInfo::exists(path) ? program_path(path) : std::string();
}

std::string FileDialog::SaveDialog(const QString& title, const std::string& start, const std::string& name) {
    QFileDialog dialog(nullptr, title, start_path(start));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!name.empty()) dialog.selectFile(file_path(name));
    return program_path(chosen(dialog));
}
