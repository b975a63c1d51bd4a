#include "gui/services/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

#include "gui/app/texts.h"

namespace {

QString start_path(const std::string& path) {
    if (path.empty()) return QString();
    QString given = file_path(path);
    return QFileInfo::exists(given) ? given : QDir::homePath();
}

// The columns of the panel's list of files (name, size, kind, date) are as wide as their widest
// entry while the panel is shown, however the list fills in: Qt's own widths cut sizes and kinds
// short. Qt keeps a panel's columns for the next panel of any program, which gets Qt's own sizing
// back, with the widths they had.
void size_columns(const QList<QTreeView*>& lists, QHeaderView::ResizeMode sizing) {
    for (QTreeView* list : lists) list->header()->setSectionResizeMode(sizing);
}

// Runs the prepared panel; the chosen path, or nothing when the user cancels.
QString chosen(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QList<QTreeView*> lists = dialog.findChildren<QTreeView*>();
    size_columns(lists, QHeaderView::ResizeToContents);
    bool accepted = dialog.exec() == QDialog::Accepted;
    size_columns(lists, QHeaderView::Interactive);
    if (!accepted) return QString();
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
