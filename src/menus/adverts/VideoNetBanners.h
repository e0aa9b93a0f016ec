#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kovra {

/// Shows a banner of the video network from when it is ready until this is destroyed.
class VideoNetBannerADS : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string _placementID = "banner";
    float _initRetryTime = 0.5f;
};

/// Shows a banner of the video network once "banner" is ready, and leaves it there.
class BannerAds : public Component {
public:
    std::string bannerPlacement = "banner";
    bool testMode = true;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
};

}  // namespace Kovra
