/*
 * Loads one banner on demand and reconciles show and hide calls with a load that finishes later.
 * The two request flags hold the latest wish until the view is loaded; from then on the view is
 * shown or hidden at once.
 */
#include "menus/adverts/BannerNetAdsBanner.h"

#include "engine/core/Fields.h"
#include "engine/services/Settings.h"

namespace Kovra {

void BannerNetAdsBanner::Describe(Fields& fields) {
    fields("_showSceneID", _showSceneID);
    fields("_position", _position);
    fields("_size", _size);
    fields("_androidAdUniqueID", _androidAdUniqueID);
    fields("_iosUniqueAD", _iosUniqueAD);
}

std::string BannerNetAdsBanner::GetAdID() const {
    return Settings::Find(EnumName(_showSceneID) + "AdUnitID").value_or(_androidAdUniqueID);
}

void BannerNetAdsBanner::ShowBanner() {
    // A new show cancels a hide that is still waiting, which would otherwise win when the banner
    // loads.
    HideRequest = false;
    if (!_isLoadedBanner) {
        // The loaded flag is set only on success, so after a failed load the next show makes a new
        // view and tries again.
        RequestBanner(true);
        return;
    }
    ShowView();
    Log::Info("BannerNetAdsBanner::Show!!");
}

void BannerNetAdsBanner::HideBanner() {
    ShowRequest = false;
    HideRequest = true;
    // Before loading, HideRequest stays true and Update calls this again each frame. Once the
    // banner has loaded, the next call hides the view and clears the flag.
    if (!_isLoadedBanner) return;

    _bannerView->Hide();
    _isShowingBanner = false;
    HideRequest = false;
    Log::Info("BannerNetAdsBanner::Hide!!");
}

void BannerNetAdsBanner::Update() {
    if (HideRequest) HideBanner();
}

void BannerNetAdsBanner::RequestBanner(bool showAfterLoad) {
    const std::string adID = GetAdID();
    Log::Info("BannerNetAdsBanner::RequestBanner( {} )", adID);
    _bannerView = BannerNetwork::Get().CreateView(adID, _position);
    // The callback holds a plain pointer to this component, which owns the view and releases it in
    // OnDestroy.
    _bannerView->OnLoaded = [this] { OnLoaded(); };
    _bannerView->OnFailedToLoad = [](const std::string& message) {
        Log::Warning("BannerNetAdsBanner::OnFailedToLoad! massage is [ {} ]", message);
    };
    _bannerView->OnOpening = [] { Log::Info("BannerNetAdsBanner::OnOpening! "); };
    // Set before Load, because OnLoaded reads it.
    ShowRequest = showAfterLoad;
    _bannerView->Load();
}

void BannerNetAdsBanner::OnLoaded() {
    Log::Info("BannerNetAdsBanner::OnLoaded!!");
    _isLoadedBanner = true;
    if (!ShowRequest || HideRequest) return;

    ShowView();
    Log::Info("BannerNetAdsBanner::Show!!(After the Loaded)");
}

void BannerNetAdsBanner::ShowView() {
    _bannerView->Show();
    _isShowingBanner = true;
}

}  // namespace Kovra
