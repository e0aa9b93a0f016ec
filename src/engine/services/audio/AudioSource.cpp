#include "engine/services/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/services/audio/AudioClip.h"

namespace Kovra::Engine {

void AudioSource::Describe(Fields& fields) {
    fields("clip", Clip);
    fields("loop", Loop);
    fields("volume", _volume);
    fields("mute", _isMute);
    fields.Method("Play", this, &AudioSource::Play);
    fields.Method("Stop", this, &AudioSource::Stop);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMute(bool isMute) {
    if (std::exchange(_isMute, isMute) != isMute) ApplyVolume();
}

void AudioSource::Play() {
    _voice.reset();  // first, so that the new music gets the stream of the old
    if (Clip) _voice = AudioDevice::Get().TryPlay(*Clip, AudibleVolume(), Loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    std::erase_if(_oneShots, [](const auto& voice) { return !voice->IsPlaying(); });
    if (!clip) return;
    if (auto voice = AudioDevice::Get().TryPlay(*clip, AudibleVolume(), false))
        _oneShots.push_back(std::move(voice));
}

void AudioSource::Stop() {
    _voice.reset();
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (_voice && _voice->IsPlaying()) || std::ranges::any_of(_oneShots, &Voice::IsPlaying);
}

void AudioSource::ApplyVolume() {
    if (_voice) _voice->SetVolume(AudibleVolume());
    for (const auto& voice : _oneShots) voice->SetVolume(AudibleVolume());
}

}  // namespace Kovra::Engine
