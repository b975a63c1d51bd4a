// Images named by programs: the file is found as the original platform found it and decoded by Qt's
// image readers (png, jpeg, gif, bmp, svg and whatever else Qt has a plugin for). Drawing views
// and picture controls load their images here.
#pragma once
#include <QImage>
#include <QString>
#include <string>

// How loading an image went, as `draw image` reports it.
enum class ImageStatus {
    loaded = 0,
    cannot_open = 1,     // no such file, or it can not be read
    not_an_image = 3,    // no image reader knows the file's format
    cannot_decode = 4,   // the format is known, but the picture could not be taken from the file
};

struct LoadedImage {
    ImageStatus status;
    QImage image;  // null unless loaded
};

// A name starting with "/" is taken as it is. Any other name is first looked for beside the
// running executable, and when no file of that name can be opened there, in the current
// directory. The result names the file that was opened, or the last place looked at.
QString image_path(const std::string& file);

LoadedImage load_image_file(const std::string& file);

// The decoded image, or a null image on any failure.
QImage load_image(const std::string& file);
