#include "engine/services/house/HouseVideoNetwork.h"

#include <cmath>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/services/house/HouseBannerNetwork.h"
#include "engine/services/house/HouseOverlay.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Kovra::Engine {

void HouseVideo::Describe(Fields& fields) {
    fields("seconds", _seconds);
    fields("progress", _progress);
    fields("countdown", _countdown);
    fields.Method("Skip", this, &HouseVideo::Skip);
}

void HouseVideo::Update() {
    _elapsed += Time::DeltaTime();
    _progress->FillAmount = Clamp01(_elapsed / _seconds);
    _countdown->Value = std::to_string(std::lround(std::ceil(_seconds - _elapsed)));
    if (_elapsed >= _seconds) Close(ShowResult::Finished);
}

void HouseVideo::Close(ShowResult result) {
    Object().SetActive(false);
    Destroy(&Object());
    if (const ShowResultCallback onClosed = std::exchange(OnClosed, nullptr)) onClosed(result);
}

bool HouseVideoNetwork::IsReady(const std::string& placement) const {
    return _isInitialized && (HasVideo(placement) || placement == "banner");
}

void HouseVideoNetwork::ShowVideo(const std::string& placement, ShowResultCallback onClosed) {
    if (!HasVideo(placement) || (_video && _video->IsActiveAndEnabled())) {
        if (onClosed) onClosed(ShowResult::Failed);
        return;
    }
    _video = OpenHouseOverlay<HouseVideo>("Scene/House/Video");
    _video->OnClosed = std::move(onClosed);
}

void HouseVideoNetwork::ShowBanner(const std::string&) {
    if (!_banner) _banner = std::make_unique<HouseBannerView>(BannerPosition::Bottom);
    _banner->Show();
}

}  // namespace Kovra::Engine
