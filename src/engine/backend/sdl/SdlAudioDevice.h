#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/audio/AudioDevice.h"

struct Mix_Chunk;

namespace Kovra::Engine {

/// Sound through SDL_mixer. Music is streamed from its file; effects are decoded one a frame
/// after they are loaded, or at once if one is played before its turn, and then kept.
class SdlAudioDevice : public AudioDevice {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    void Expect(std::weak_ptr<const AudioClip> clip) override;
    std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) override;
    void SetPaused(bool isPaused) override;
    void Advance(float seconds) override;

private:
    class StreamVoice;
    class ChannelVoice;

    SdlAudioDevice() = default;

    Mix_Chunk& Decoded(const AudioClip& clip);
    int FreeChannel();

    std::map<std::string, Mix_Chunk*> _decoded;
    std::deque<std::weak_ptr<const AudioClip>> _expected;
    /// A channel stays its voice's after the clip has ended, so no voice ever steers another's.
    std::vector<bool> _isChannelTaken;
    bool _isStreamTaken = false;
};

}  // namespace Kovra::Engine
