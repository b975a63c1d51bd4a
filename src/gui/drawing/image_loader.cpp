/*
 * Finds the file a program names and decodes it, telling at which step it failed. load_image_file
 * goes from path to reader to image and stops at the first failure.
 */
#include "gui/drawing/image_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// A directory opens on Linux, but holds no picture.
bool can_open(const QString& path) {
    QFile file(path);
    return !QFileInfo(path).isDir() && file.open(QIODevice::ReadOnly);
}

}  // namespace

QString image_path(const std::string& file) {
    // File names are the program's bytes; the file system takes them as they are.
    QString name = QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    if (name.startsWith('/')) return name;
    QString beside_executable = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (!QCoreApplication::applicationDirPath().isEmpty() && can_open(beside_executable)) return beside_executable;
    // Nothing is checked here: a name found in neither place still gives a path, and opening it
    // fails in the caller.
    return QDir::current().filePath(name);
}

LoadedImage load_image_file(const std::string& file) {
    QString path = image_path(file);
    if (!can_open(path)) return {ImageStatus::cannot_open, {}};
    QImageReader reader(path);
    // canRead can pass a damaged picture of a known format, so the result of read needs its own
    // check.
    if (!reader.canRead()) return {ImageStatus::not_an_image, {}};
    QImage image = reader.read();
    if (image.isNull()) return {ImageStatus::cannot_decode, {}};
    return {ImageStatus::loaded, image};
}

QImage load_image(const std::string& file) { return load_image_file(file).image; }
