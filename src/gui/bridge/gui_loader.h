// Finding and loading the GUI library libvekgui: beside the running executable first (the build
// tree, a bound program shipped with it), then where an installed tree keeps it, seen from the
// executable's directory (so that a moved installation still finds it), then in the directory the
// installation was made for.
#pragma once
#include <string>

struct VekGuiLibrary;

// The library's entry points, or null with the places looked at and why each failed in failure.
const VekGuiLibrary* load_gui_library(std::string& failure);
