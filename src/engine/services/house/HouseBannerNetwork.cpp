#include "engine/services/house/HouseBannerNetwork.h"

#include "engine/core/Fields.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"
#include "engine/services/house/HouseOverlay.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Kovra::Engine {

namespace {

/// As a fraction of the screen's height. A banner is as wide as the screen, so corners are edges.
float HeightOnScreen(BannerPosition position) {
    using enum BannerPosition;
    if (position == Center) return 0.5f;
    return position == Top || position == TopLeft || position == TopRight ? 1 : 0;
}

}  // namespace

std::unique_ptr<BannerView> HouseBannerNetwork::CreateView(const std::string&,
                                                           BannerPosition position) {
    return std::make_unique<HouseBannerView>(position);
}

HouseBannerView::HouseBannerView(BannerPosition position)
    : _banner(OpenHouseOverlay<HouseBanner>("Scene/House/Banner")) {
    _banner->Attach(*this, position);
}

HouseBannerView::~HouseBannerView() {
    if (_banner) Destroy(&_banner->Object());
}

void HouseBannerView::Load() {
    _banner->StartRoutine(_banner->Load());
}

void HouseBannerView::Show() {
    _banner->SetShown(true);
}

void HouseBannerView::Hide() {
    _banner->SetShown(false);
}

void HouseBanner::Describe(Fields& fields) {
    fields("strip", _strip);
    fields.Method("Open", this, &HouseBanner::Open);
}

void HouseBanner::Attach(HouseBannerView& view, BannerPosition position) {
    _view = &view;
    _strip->AnchorMin.y = _strip->AnchorMax.y = _strip->Pivot.y = HeightOnScreen(position);
}

Routine HouseBanner::Load() {
    co_await NextFrame{};
    if (_view && _view->OnLoaded) _view->OnLoaded();
}

void HouseBanner::SetShown(bool isShown) {
    _strip->Object().SetActive(isShown);
}

void HouseBanner::Open() {
    if (_view && _view->OnOpening) _view->OnOpening();
    const std::string site = Settings::Find("SiteURL").value_or("");
    if (!site.empty()) Platform::Get().OpenUrl(site);
}

}  // namespace Kovra::Engine
