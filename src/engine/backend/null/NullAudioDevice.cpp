/*
 * Simulates playback by counting down the length of each clip. `Play` puts one shared `Playback`
 * in both lists and in the voice it returns, so a stop, a new volume or the passing of time shows
 * in all three places. `Advance` ends the clips that have run out and drops them from `_playing`,
 * while `_played` keeps them.
 */
#include "engine/backend/null/NullAudioDevice.h"

#include <algorithm>

#include "engine/services/audio/AudioClip.h"

namespace Kovra::Engine {
namespace {

using Playback = NullAudioDevice::Playback;

class SilentVoice : public Voice {
public:
    explicit SilentVoice(std::shared_ptr<Playback> playback) : _playback(std::move(playback)) {}
    ~SilentVoice() override { _playback->IsPlaying = false; }

    bool IsPlaying() const override { return _playback->IsPlaying; }
    void SetVolume(float volume) override { _playback->Volume = volume; }

private:
    std::shared_ptr<Playback> _playback;
};

}  // namespace

std::vector<Playback> NullAudioDevice::Played() const {
    std::vector<Playback> played;
    for (const auto& playback : _played) played.push_back(*playback);
    return played;
}

std::vector<Playback> NullAudioDevice::Playing() const {
    std::vector<Playback> playing;
    for (const auto& playback : _playing) {
        // A voice may have gone since the last `Advance`, and its record stays listed until the
        // next.
        if (playback->IsPlaying) playing.push_back(*playback);
    }
    return playing;
}

int NullAudioDevice::PlayCount(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(_played, clip, &Playback::Clip));
}

std::unique_ptr<Voice> NullAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    auto playback = std::make_shared<Playback>(Playback{clip.Path(), volume, loop, clip.Length()});
    _played.push_back(playback);
    _playing.push_back(playback);
    return std::make_unique<SilentVoice>(std::move(playback));
}

void NullAudioDevice::Advance(float seconds) {
    if (_isPaused) return;
    for (const auto& playback : _playing) {
        // A looping clip ends with its voice, so its time isn't counted down.
        if (playback->Loop) continue;
        playback->SecondsLeft -= seconds;
        if (playback->SecondsLeft <= 0) playback->IsPlaying = false;
    }
    std::erase_if(_playing, [](const auto& playback) { return !playback->IsPlaying; });
}

}  // namespace Kovra::Engine
