// File panels: Qt's own file dialog, never the desktop's, so that a panel looks and answers the
// same on every desktop and headless. Each runs modally inside the call and is gone afterwards.
//
// Where a panel opens: a start path that names an existing entry is used (a file is selected in
// its folder); one that names nothing gives the user's home directory; an empty one leaves the
// choice to Qt, which opens the folder of the panel before, and at first the current directory.
// Paths are file names in the system's encoding, byte for byte.
#pragma once
#include <QString>
#include <string>

class FileDialog {
public:
    // The full path of the existing file the user chose; empty when cancelled.
    static std::string OpenDialog(const QString& title, const std::string& start);
    // The full path the user chose to save to, which need not exist; empty when cancelled. A
    // proposed name fills the name field.
    static std::string SaveDialog(const QString& title, const std::string& start, const std::string& name);
};
