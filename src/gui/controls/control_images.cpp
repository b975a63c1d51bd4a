/*
 * Reads an image file into a QImage, turned as its orientation metadata says; an empty path gives
 * a null image.
 */
#include "gui/controls/control_images.h"

#include <QFile>
#include <QImageReader>

QImage load_control_image(const std::string& path) {
    if (path.empty()) return QImage();
    QImageReader reader(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
    reader.setAutoTransform(true);
    return reader.read();
}
