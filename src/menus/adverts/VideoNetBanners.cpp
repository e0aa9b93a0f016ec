/*
 * Polls the video network from a routine until a placement is ready, then shows a banner. Both
 * components share that routine and differ in what they wait for and whether they remove the
 * banner.
 */
#include "menus/adverts/VideoNetBanners.h"

#include "engine/core/Fields.h"
#include "engine/services/adverts/VideoNetwork.h"

namespace Kovra {

namespace {

// The strings are taken by value because the routine outlives the call that starts it.
Routine ShowBannerWhenReady(std::string awaited, std::string shown, float retryTime) {
    while (!VideoNetwork::Get().IsReady(awaited)) co_await WaitForSeconds{retryTime};
    VideoNetwork::Get().ShowBanner(shown);
}

}  // namespace

void VideoNetBannerADS::Describe(Fields& fields) {
    fields("_placementID", _placementID);
    fields("_initRetryTime", _initRetryTime);
}

void VideoNetBannerADS::Start() {
    StartRoutine(ShowBannerWhenReady(_placementID, _placementID, _initRetryTime));
}

void VideoNetBannerADS::OnDestroy() {
    VideoNetwork::Get().DestroyBanner();
}

void BannerAds::Describe(Fields& fields) {
    fields("bannerPlacement", bannerPlacement);
    fields("testMode", testMode);
}

void BannerAds::Start() {
    constexpr float RetryTime = 0.5f;
    // The wait is for the fixed name "banner", even when bannerPlacement names another placement
    // to show.
    StartRoutine(ShowBannerWhenReady("banner", bannerPlacement, RetryTime));
}

}  // namespace Kovra
