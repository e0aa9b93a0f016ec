#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Service.h"

namespace Kovra::Engine {

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// One full-width banner. It is hidden until told to show and leaves the screen when destroyed.
/// Its callbacks come on the main thread, in a later frame than `Load`, and never after its end.
class BannerView {
public:
    std::function<void()> OnLoaded;
    std::function<void(const std::string& message)> OnFailedToLoad;
    /// The player has tapped the banner.
    std::function<void()> OnOpening;

    virtual ~BannerView() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// A network that serves banner adverts.
class BannerNetwork : public Service<BannerNetwork> {
public:
    virtual ~BannerNetwork() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
    virtual std::unique_ptr<BannerView> CreateView(const std::string& adUnitId,
                                                   BannerPosition position) = 0;
};

}  // namespace Kovra::Engine
