// The images that picture buttons and picture check boxes are drawn from.
#pragma once
#include <QImage>
#include <string>

// The image in the file, or a null image when the file is missing or unreadable: a picture
// without an image stays empty, which is not an error.
QImage load_control_image(const std::string& path);
