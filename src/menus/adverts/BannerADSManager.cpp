/*
 * Creates the banner objects once, as children of the permanent manager, and later finds them by
 * the screen each one names. Showing and hiding are passed on to the banner found, which handles
 * its own loading.
 */
#include "menus/adverts/BannerADSManager.h"

#include <algorithm>

#include "engine/core/Template.h"
#include "engine/services/Resources.h"
#include "menus/adverts/BannerNetAdsBanner.h"

namespace Kovra {

namespace {

constexpr const char* BannerTemplates[] = {
    "Scene/Common/ADS/MissionListBanner",
    "Scene/Common/ADS/TitleBanner",
};

}  // namespace

void BannerADSManager::Awake() {
    // When registration is refused, this object makes no banners and its list stays empty.
    if (!RegisterPermanent()) return;
    for (const char* path : BannerTemplates) {
        const Ref<SceneObject> banner = Instantiate(Resources::Load<Template>(path), &Object());
        _bannerTemplateList.push_back(banner->GetComponent<BannerNetAdsBanner>());
    }
}

void BannerADSManager::ShowBanner(SceneType sceneType) {
    if (const Ref<BannerNetAdsBanner> banner = FindBanner(sceneType)) {
        // The object is made active before the request, since its Update carries out a hide that
        // had to wait for loading.
        banner->Object().SetActive(true);
        _controllTargetBanner = banner;
        banner->ShowBanner();
    }
}

void BannerADSManager::HideBanner(SceneType sceneType) {
    if (const Ref<BannerNetAdsBanner> banner = FindBanner(sceneType)) banner->HideBanner();
}

Ref<BannerNetAdsBanner> BannerADSManager::FindBanner(SceneType sceneType) const {
    // The first banner with a matching screen is taken, so a second one for the same screen would
    // never be reached.
    const auto found =
        std::ranges::find(_bannerTemplateList, sceneType, &BannerNetAdsBanner::ShowSceneID);
    return found == _bannerTemplateList.end() ? nullptr : *found;
}

}  // namespace Kovra
