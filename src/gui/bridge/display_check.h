// Qt aborts the whole process when its platform can not open a display. Before the GUI starts we
// check that one can be opened, so that the program stops with an error at its own line instead.
#pragma once
#include <string>

// Empty when the GUI can start; otherwise what stands in the way.
std::string display_problem();
