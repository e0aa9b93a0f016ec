#include "engine/services/audio/AudioDevice.h"

#include "engine/core/Log.h"
#include "engine/services/audio/AudioClip.h"

namespace Kovra::Engine {

std::unique_ptr<Voice> AudioDevice::TryPlay(const AudioClip& clip, float volume, bool loop) {
    if (!CanPlay(clip)) return nullptr;
    try {
        clip.CheckKind();
        return Play(clip, volume, loop);
    } catch (const Error& failure) {
        LeaveOut(clip, failure);
        return nullptr;
    }
}

bool AudioDevice::CanPlay(const AudioClip& clip) const {
    return !_unplayable.contains(clip.File());
}

void AudioDevice::LeaveOut(const AudioClip& clip, const Error& failure) {
    if (_unplayable.insert(clip.File()).second) {
        Log::Error("The sound is left out: {}", failure.what());
    }
}

}  // namespace Kovra::Engine
