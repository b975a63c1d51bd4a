#include "gui/bridge/gui_loader.h"

#include <dlfcn.h>

#include <cstdio>

#include "bind/carried_parts.h"
#include "engine/installation.h"
#include "gui/api/vekgui.h"

namespace {

// The library at path, or null with why appended to reasons (dlerror's texts name the file).
const VekGuiLibrary* open_library(const std::string& path, std::string& reasons) {
    if (!reasons.empty()) reasons += "; ";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        reasons += dlerror();
        return nullptr;
    }
    if (auto entry = reinterpret_cast<VekGuiLibraryEntry>(dlsym(handle, VEKGUI_LIBRARY_SYMBOL))) return entry();
    reasons += path + ": no " VEKGUI_LIBRARY_SYMBOL;
    dlclose(handle);
    return nullptr;
}

}  // namespace

std::vector<std::string> installed_gui_library_candidates() {
    std::vector<std::string> candidates;
    std::string beside = executable_directory();
    if (!beside.empty()) {
        candidates.push_back(beside + "/" VEKGUI_LIBRARY_FILE);
        candidates.push_back(beside + "/" VEK_GUI_LIBRARY_FROM_BIN "/" VEKGUI_LIBRARY_FILE);
    }
    candidates.push_back(VEK_GUI_LIBRARY_DIR "/" VEKGUI_LIBRARY_FILE);
    return candidates;
}

const VekGuiLibrary* load_gui_library(std::string& failure, std::string& sound_module) {
    std::string reasons, carried_failure;
    std::string carried = carried_part_path(VEKGUI_LIBRARY_FILE, carried_failure);
    if (!carried.empty()) {
        if (const VekGuiLibrary* library = open_library(carried, reasons)) {
            std::string sound_failure;
            sound_module = carried_part_path(VEKGUI_SOUND_MODULE_FILE, sound_failure);
            // The program runs on; only its sounds are lost, as when the module can not be loaded.
            if (!sound_failure.empty()) std::fprintf(stderr, "---Warning: no sound can be played: %s\n", sound_failure.c_str());
            return library;
        }
    } else if (!carried_failure.empty()) {
        reasons = carried_failure;
    }
    for (const std::string& candidate : installed_gui_library_candidates()) {
        if (const VekGuiLibrary* library = open_library(candidate, reasons)) return library;
    }
    failure = "Can not load the GUI library: " + reasons;
    return nullptr;
}
