#pragma once

#include <functional>
#include <string>

#include "engine/core/Service.h"

namespace Kovra::Engine {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

using ShowResultCallback = std::function<void(ShowResult)>;

/// A network that serves rewarded videos, and banners of its own, by placement.
class VideoNetwork : public Service<VideoNetwork> {
public:
    virtual ~VideoNetwork() = default;

    virtual void Initialize(const std::string& gameId, bool isTestMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    /// Whether the placement's content is a video.
    virtual bool HasVideo(const std::string& placement) const = 0;

    /// Plays the video over the game; `onClosed` gets the result, once, on the main thread.
    virtual void ShowVideo(const std::string& placement, ShowResultCallback onClosed) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Kovra::Engine
