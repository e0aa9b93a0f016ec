#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/audio/AudioDevice.h"

namespace Kovra::Engine {

/// Plays its clip, and any number of one-shots over it, at one volume. It falls silent when it is
/// disabled or destroyed.
class AudioSource : public Component {
public:
    /// Both take effect at the next `Play`.
    std::shared_ptr<AudioClip> Clip;
    bool Loop = false;

    void Describe(Fields& fields) override;

    float Volume() const { return _volume; }
    /// Clamped to 0..1; it also changes what is sounding.
    void SetVolume(float volume);
    /// A muted source plays on in silence.
    bool Mute() const { return _isMute; }
    void SetMute(bool isMute);

    /// Starts `Clip` from its beginning, in place of the clip that played before. A clip that
    /// can't be decoded plays nothing, as the device's `TryPlay` says.
    void Play();
    /// Plays a clip once, cutting nothing. Null, or a clip that can't be decoded, plays nothing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
    /// Cuts the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot is sounding.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    float AudibleVolume() const { return _isMute ? 0 : _volume; }
    void ApplyVolume();

    float _volume = 1;
    bool _isMute = false;
    std::unique_ptr<Voice> _voice;
    std::vector<std::unique_ptr<Voice>> _oneShots;
};

}  // namespace Kovra::Engine
