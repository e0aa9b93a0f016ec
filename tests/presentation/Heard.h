#pragma once

#include <string>
#include <vector>

#include "engine/backend/null/NullAudioDevice.h"

namespace Kovra::Heard {

inline NullAudioDevice& Device() {
    return dynamic_cast<NullAudioDevice&>(AudioDevice::Get());
}

inline std::string NameOf(const NullAudioDevice::Playback& playback) {
    return playback.Clip.substr(playback.Clip.rfind('/') + 1);
}

/// The names of the sounds that have started since the last call, and that begin with `prefix`.
inline std::vector<std::string> Take(std::string_view prefix = "") {
    std::vector<std::string> names;
    for (const auto& playback : Device().Played()) {
        if (NameOf(playback).starts_with(prefix)) names.push_back(NameOf(playback));
    }
    Device().ClearPlayed();
    return names;
}

/// How loud that sound is now; -1 when it isn't playing.
inline float Volume(std::string_view name) {
    for (const auto& playback : Device().Playing()) {
        if (NameOf(playback) == name) return playback.Volume;
    }
    return -1;
}

}  // namespace Kovra::Heard
