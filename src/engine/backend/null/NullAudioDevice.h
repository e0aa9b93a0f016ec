#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/audio/AudioDevice.h"

namespace Kovra::Engine {

/// Plays clips in silence: each lasts as long as it would, and leaves a record for tests to read.
class NullAudioDevice : public AudioDevice {
public:
    struct Playback {
        std::string Clip;  ///< The resource path.
        float Volume = 1;
        bool Loop = false;
        float SecondsLeft = 0;
        bool IsPlaying = true;
    };

    /// Everything played since the record was last cleared, oldest first.
    std::vector<Playback> Played() const;
    /// What would be heard now, oldest first.
    std::vector<Playback> Playing() const;
    int PlayCount(std::string_view clip) const;
    void ClearPlayed() { _played.clear(); }

    std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) override;
    void SetPaused(bool isPaused) override { _isPaused = isPaused; }
    void Advance(float seconds) override;

private:
    std::vector<std::shared_ptr<Playback>> _played;
    std::vector<std::shared_ptr<Playback>> _playing;
    bool _isPaused = false;
};

}  // namespace Kovra::Engine
