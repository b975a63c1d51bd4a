// Cells that show an image: a cell text that begins with "__Icon__=" names an image file, and the
// cell shows the image in place of the text, which stays the cell's text. A path that does not
// begin with "/" is looked for below the directory of the running program's executable first, then
// below the current directory. A file that does not open or is no image leaves the text shown.
#pragma once
#include <QHash>
#include <QPixmap>
#include <QString>
#include <string_view>

class CellIcons {
public:
    // The image that the cell text names; a null pixmap when it names none.
    QPixmap icon_for(std::string_view text);

private:
    // Each file is read once, however many cells show it.
    QHash<QString, QPixmap> loaded_;
};
