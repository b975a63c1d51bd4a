/*
 * Turns a cell text carrying the icon prefix into a pixmap, resolving the path it names and
 * keeping each loaded image for later calls.
 */
#include "gui/columns/cell_icons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

constexpr std::string_view icon_prefix = "__Icon__=";

QString resolved(const QString& path) {
    if (QDir::isAbsolutePath(path)) return path;
    QString beside_program = QDir(QCoreApplication::applicationDirPath()).filePath(path);
    QFileInfo found(beside_program);
    // When no readable file lies beside the program, the unchanged relative path is left to the
    // current directory.
    return found.isFile() && found.isReadable() ? beside_program : path;
}

}  // namespace

QPixmap CellIcons::icon_for(std::string_view text) {
    if (!text.starts_with(icon_prefix)) return QPixmap();
    std::string_view named = text.substr(icon_prefix.size());
    QString path = QFile::decodeName(QByteArray(named.data(), static_cast<qsizetype>(named.size())));
    auto known = loaded_.constFind(path);
    if (known != loaded_.cend()) return known.value();
    QImage image = QImageReader(resolved(path)).read();
    // Failures are not stored, so a file that appears later is found on a following call.
    if (image.isNull()) return QPixmap();
    QPixmap icon = QPixmap::fromImage(image);
    loaded_.insert(path, icon);
    return icon;
}
