// Sound lives in a module of its own, libvekgui_sound, beside the GUI library: Qt Multimedia,
// which it needs, would cost every GUI program a few milliseconds at its start, and only
// soundplay needs it. The first soundplay loads it.
#pragma once

class QObject;
class QString;

struct SoundModule {
    // Starts playing the file where an audio output can play it, as a child of owner.
    void (*play)(const QString& path, bool loop, QObject* owner);
};

// The name under which the module hands out its SoundModule.
#define VEKGUI_SOUND_MODULE_SYMBOL "vekgui_sound_module"

// Where the module is, when not beside the GUI library (a bound program carries both); set before
// the first call.
void set_sound_module_path(const char* path);

// The module, loaded at the first call; null, after a warning, when it can not be loaded.
const SoundModule* sound_module();
