#include "gui/services/sound_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "gui/api/vekgui.h"

namespace {

std::string given_path;

// The folder of the GUI library, where the module is installed too.
std::string own_folder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&sound_module), &info) || !info.dli_fname) return ".";
    std::string path = info.dli_fname;
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

const SoundModule* load() {
    using Entry = const SoundModule* (*)();
    // Where the interpreter said, else beside the GUI library; then by name, along the program's
    // library path (a test's). The warning tells why the first place failed, which dlerror names.
    std::string first = given_path.empty() ? own_folder() + "/" VEKGUI_SOUND_MODULE_FILE : given_path, failure;
    for (const std::string& path : {first, std::string(VEKGUI_SOUND_MODULE_FILE)}) {
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            if (failure.empty()) failure = dlerror();
            continue;
        }
        if (auto entry = reinterpret_cast<Entry>(dlsym(handle, VEKGUI_SOUND_MODULE_SYMBOL))) return entry();
        if (failure.empty()) failure = path + ": no " VEKGUI_SOUND_MODULE_SYMBOL;
        dlclose(handle);
    }
    std::fprintf(stderr, "---Warning: no sound can be played: %s\n", failure.c_str());
    return nullptr;
}

}  // namespace

void set_sound_module_path(const char* path) { given_path = path ? path : ""; }

const SoundModule* sound_module() {
    static const SoundModule* const module = load();
    return module;
}
