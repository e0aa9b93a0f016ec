/*
 * Plays clips through SDL_mixer, which has a single music stream and as many channels as are asked
 * for. `Play` picks one of the two and returns a voice that holds it until the voice is destroyed.
 * `Expect` queues clips, and `Advance` decodes them ahead of time into `_decoded`, which `Play`
 * shares. Voices write to the device as they go, so it must outlive them.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/services/audio/AudioClip.h"

namespace Kovra::Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int AllChannels = -1;
/// Decoding a longer clip in one go would hold up a frame.
constexpr float LongestDecodedSeconds = 5;

// The mixer's full volume is 128, so 0.5 becomes 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The mixer repeats without end for -1 and plays once through for 0.
int MixerLoops(bool loop) {
    return loop ? -1 : 0;
}

/// Discards what is written to standard error while it lives.
class MutedErrorOutput {
public:
    MutedErrorOutput() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~MutedErrorOutput() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    // Members are set before the constructor's body runs, so this copy still leads to the real
    // output when the body redirects it.
    const int _original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool OpenMixer() {
    // Without a sound card the system's drivers print a screenful about their own settings.
    const MutedErrorOutput muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0;
}

}  // namespace

/// The mixer's one stream.
class SdlAudioDevice::StreamVoice : public Voice {
public:
    StreamVoice(SdlAudioDevice& device, const AudioClip& clip, float volume, bool loop)
        : _device(device), _music(Mix_LoadMUS(clip.File().c_str())) {
        if (!_music) throw Error("Can't play {}: {}", clip.Path(), Mix_GetError());
        _device._isStreamTaken = true;
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(_music, MixerLoops(loop));
    }

    ~StreamVoice() override {
        Mix_HaltMusic();
        Mix_FreeMusic(_music);
        _device._isStreamTaken = false;
    }

    bool IsPlaying() const override { return Mix_PlayingMusic() != 0; }
    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

private:
    SdlAudioDevice& _device;
    Mix_Music* _music;
};

/// A decoded clip on a channel of its own.
class SdlAudioDevice::ChannelVoice : public Voice {
public:
    ChannelVoice(SdlAudioDevice& device, Mix_Chunk& samples, float volume, bool loop)
        : _device(device), _channel(device.FreeChannel()) {
        // `FreeChannel` only finds a channel. Until it is marked here, another call would return
        // the same one.
        _device._isChannelTaken[_channel] = true;
        Mix_Volume(_channel, MixerVolume(volume));
        Mix_PlayChannel(_channel, &samples, MixerLoops(loop));
    }

    ~ChannelVoice() override {
        Mix_HaltChannel(_channel);
        _device._isChannelTaken[_channel] = false;
    }

    bool IsPlaying() const override { return Mix_Playing(_channel) != 0; }
    void SetVolume(float volume) override { Mix_Volume(_channel, MixerVolume(volume)); }

private:
    SdlAudioDevice& _device;
    int _channel;
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (OpenMixer()) return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice);
    // The reason is read before the subsystem is shut down, which could change it. Audio may have
    // started even though the mixer didn't open, hence the check that follows.
    Log::Info("No sound device ({}): playing silently", SDL_GetError());
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

SdlAudioDevice::~SdlAudioDevice() {
    for (const auto& [path, samples] : _decoded) Mix_FreeChunk(samples);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Expect(std::weak_ptr<const AudioClip> clip) {
    _expected.push_back(std::move(clip));
}

// Handles at most one clip a call, to spread the decoding over frames. A clip that has gone or is
// too long just uses up its turn.
void SdlAudioDevice::Advance(float) {
    if (_expected.empty()) return;
    const auto clip = _expected.front().lock();
    _expected.pop_front();
    try {
        if (clip && clip->Length() <= LongestDecodedSeconds) Decoded(*clip);
    } catch (const Error& failure) {
        // `Decoded` runs only for a clip that is still there, so `clip` isn't null here.
        LeaveOut(*clip, failure);
    }
}

std::unique_ptr<Voice> SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    // A 90-second tune or a short loop takes the stream if it is free, and a 2-second effect takes
    // a channel. While another voice holds the stream, even a long clip is decoded whole and
    // played on a channel.
    if (!_isStreamTaken && (loop || clip.Length() > LongestDecodedSeconds)) {
        return std::make_unique<StreamVoice>(*this, clip, volume, loop);
    }
    return std::make_unique<ChannelVoice>(*this, Decoded(clip), volume, loop);
}

void SdlAudioDevice::SetPaused(bool isPaused) {
    if (isPaused) {
        Mix_Pause(AllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(AllChannels);
        Mix_ResumeMusic();
    }
}

// Decodes a clip the first time and then returns the kept samples. A failed load leaves a null
// entry, so the next call tries again.
Mix_Chunk& SdlAudioDevice::Decoded(const AudioClip& clip) {
    Mix_Chunk*& samples = _decoded[clip.Path()];
    if (!samples) samples = Mix_LoadWAV(clip.File().c_str());
    if (!samples) throw Error("Can't play {}: {}", clip.Path(), Mix_GetError());
    return *samples;
}

// Returns the lowest channel without a voice: 1 for taken, free, taken. With all three taken it
// adds a fourth and returns 3.
int SdlAudioDevice::FreeChannel() {
    const auto channel = std::ranges::find(_isChannelTaken, false) - _isChannelTaken.begin();
    if (channel == std::ssize(_isChannelTaken)) {
        _isChannelTaken.push_back(false);
        Mix_AllocateChannels(static_cast<int>(_isChannelTaken.size()));
    }
    return static_cast<int>(channel);
}

}  // namespace Kovra::Engine
