#pragma once

#include <filesystem>
#include <memory>
#include <set>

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
    /// Null for a clip that can't be decoded, which is logged as an error only the first time, so
    /// that a faulty file costs the game that one sound and no more.
    std::unique_ptr<Voice> TryPlay(const AudioClip& clip, float volume, bool loop);
    /// False once the clip has failed to decode.
    bool CanPlay(const AudioClip& clip) const;
    /// Holds every voice where it is, for as long as the application is in the background.
    virtual void SetPaused(bool isPaused) = 0;
    /// Once a frame. Tells a device that has no clock of its own how long the frame took.
    virtual void Advance(float seconds) = 0;

protected:
    /// Logs the failure, unless the clip has failed before.
    void LeaveOut(const AudioClip& clip, const Error& failure);

private:
    /// By file, which stays the same when a clip that has been let go of is loaded again.
    std::set<std::filesystem::path> _unplayable;
};

}  // namespace Kovra::Engine
