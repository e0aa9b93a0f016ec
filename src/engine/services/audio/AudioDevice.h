#pragma once

#include <memory>

#include "engine/core/Service.h"

namespace Kovra::Engine {

/// One clip while it sounds. Destroying it cuts the sound.
class Voice {
public:
    virtual ~Voice() = default;

    virtual bool IsPlaying() const = 0;
    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
};

/// Where sound comes out. It must outlive its voices.
class AudioDevice : public Service<AudioDevice> {
public:
    virtual ~AudioDevice() = default;

    /// A hint that the clip has been loaded, and may be played at any moment from now on.
    virtual void Expect(std::weak_ptr<const AudioClip>) {}
    /// Throws, naming the clip, when it can't be decoded.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) = 0;
    /// Holds every voice where it is, for as long as the application is in the background.
    virtual void SetPaused(bool isPaused) = 0;
    /// Once a frame. Tells a device that has no clock of its own how long the frame took.
    virtual void Advance(float seconds) = 0;
};

}  // namespace Kovra::Engine
