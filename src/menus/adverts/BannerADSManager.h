#pragma once

#include <vector>

#include "foundation/scenes/SceneType.h"
#include "foundation/singletons/SingletonComponent.h"

namespace Kovra {

class BannerNetAdsBanner;

/// Keeps the banners of the menu screens across scenes and shows each screen its own.
class BannerADSManager : public SingletonComponent<BannerADSManager> {
public:
    /// Both do nothing for a screen without a banner.
    void ShowBanner(SceneType sceneType);
    void HideBanner(SceneType sceneType);

protected:
    void Awake() override;

private:
    Ref<BannerNetAdsBanner> FindBanner(SceneType sceneType) const;

    std::vector<Ref<BannerNetAdsBanner>> _bannerTemplateList;
    /// The banner shown last.
    Ref<BannerNetAdsBanner> _controllTargetBanner;
};

}  // namespace Kovra
