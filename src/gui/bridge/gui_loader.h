// Finding and loading the GUI library libvekgui: the one a bound program carries comes first, as it
// is the very library of the vek that bound it; then beside the running executable (the build
// tree, a bound program shipped with it), then where an installed tree keeps it, seen from the
// executable's directory (so that a moved installation still finds it), then in the directory the
// installation was made for.
#pragma once
#include <string>
#include <vector>

struct VekGuiLibrary;

// The places of an installed library, in the order they are tried.
std::vector<std::string> installed_gui_library_candidates();

// The library's entry points, or null with the places looked at and why each failed in failure.
// sound_module receives the path of the sound module when it is not beside the library (a
// bound program's), else it is left empty.
const VekGuiLibrary* load_gui_library(std::string& failure, std::string& sound_module);
