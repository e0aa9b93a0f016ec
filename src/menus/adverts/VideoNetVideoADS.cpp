/*
 * Waits in a routine until the placement is ready, then plays its video and passes the result on.
 * Each call to ShowAd starts a routine of its own.
 */
#include "menus/adverts/VideoNetVideoADS.h"

#include "engine/core/Fields.h"

namespace Kovra {

namespace {

/// By `ShowResult`.
constexpr const char* ResultNames[] = {"Failed...", "Skipped", "Finish"};

}  // namespace

void VideoNetVideoADS::Describe(Fields& fields) {
    fields("_placementId", _placementId);
    fields("_initRetryTime", _initRetryTime);
    // The cast picks the overload without arguments, as the bare name would be ambiguous.
    fields.Method("ShowAd", this,
                  static_cast<void (VideoNetVideoADS::*)()>(&VideoNetVideoADS::ShowAd));
}

void VideoNetVideoADS::ShowAd(ShowResultCallback callback) {
    StartRoutine(ShowAdWhenReady(std::move(callback)));
}

Routine VideoNetVideoADS::ShowAdWhenReady(ShowResultCallback callback) {
    VideoNetwork& network = VideoNetwork::Get();
    while (!network.IsReady(_placementId)) co_await WaitForSeconds{_initRetryTime};
    if (!network.HasVideo(_placementId)) co_return;

    // The reference is tested when the video closes, because the component may be gone by then.
    // The result is logged either way.
    network.ShowVideo(_placementId, [self = Ref(this), callback](ShowResult result) {
        Log::Info("VideoNetBideoADS::ShowResult::{}", ResultNames[static_cast<int>(result)]);
        if (self && callback) callback(result);
    });
}

}  // namespace Kovra
