#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/services/adverts/VideoNetwork.h"

namespace Kovra {

/// Plays a rewarded video as soon as the network has one. What it is worth is the caller's affair.
class VideoNetVideoADS : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowAd() { ShowAd(nullptr); }
    /// The callback gets the result when the video closes. It is never called when the placement
    /// has no video, or once this component is gone.
    void ShowAd(ShowResultCallback callback);

private:
    Routine ShowAdWhenReady(ShowResultCallback callback);

    std::string _placementId = "video";
    float _initRetryTime = 0.25f;
};

/// The video that earns a continue.
class VideoRewardADSGameContenue : public VideoNetVideoADS {};

/// The video that earns a life.
class VideoRewardADSIncreaseLife : public VideoNetVideoADS {};

}  // namespace Kovra
