#include "gui/bridge/gui_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "engine/installation.h"
#include "gui/api/vekgui.h"

namespace {

constexpr const char* library_file = "libvekgui.so";

}  // namespace

const VekGuiLibrary* load_gui_library(std::string& failure) {
    std::vector<std::string> candidates;
    std::string beside = executable_directory();
    if (!beside.empty()) {
        candidates.push_back(beside + "/" + library_file);
        candidates.push_back(beside + "/" VEK_GUI_LIBRARY_FROM_BIN "/" + library_file);
    }
    candidates.push_back(VEK_GUI_LIBRARY_DIR "/" + std::string(library_file));

    // dlerror's texts name the file they are about.
    std::string reasons;
    for (const std::string& candidate : candidates) {
        if (!reasons.empty()) reasons += "; ";
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            reasons += dlerror();
            continue;
        }
        auto entry = reinterpret_cast<VekGuiLibraryEntry>(dlsym(handle, VEKGUI_LIBRARY_SYMBOL));
        if (entry) return entry();
        reasons += candidate + ": no " VEKGUI_LIBRARY_SYMBOL;
        dlclose(handle);
    }
    failure = "Can not load the GUI library: " + reasons;
    return nullptr;
}
