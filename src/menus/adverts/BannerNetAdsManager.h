#pragma once

#include <string>

#include "foundation/singletons/Singleton.h"

namespace Kovra {

/// Starts the banner-advert network when it is made.
class BannerNetAdsManager : public Singleton<BannerNetAdsManager> {
public:
    BannerNetAdsManager();

    /// The setting "AppID".
    const std::string AppID;
};

}  // namespace Kovra
