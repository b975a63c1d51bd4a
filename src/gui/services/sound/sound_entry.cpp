// The module's one entry point (gui/services/sound_module.h).
#include <QString>

#include "gui/services/sound/file_sound.h"
#include "gui/services/sound_module.h"

namespace {

void play(const QString& path, bool loop, QObject* owner) {
    // No pointer is kept: the sound belongs to owner and deletes itself, and without an audio
    // output the request is silently dropped.
    if (FileSound::can_play()) new FileSound(path, loop, owner);
}

const SoundModule module = {play};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SoundModule* vekgui_sound_module() { return &module; }
