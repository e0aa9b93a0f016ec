#include "engine/core/ComponentTypes.h"
#include "menus/adverts/BannerADSManager.h"
#include "menus/adverts/BannerNetAdsBanner.h"
#include "menus/adverts/VideoNetBanners.h"
#include "menus/adverts/VideoNetVideoADS.h"
#include "menus/core/MenuDataManager.h"
#include "menus/core/RunCommandExecuterUI.h"
#include "menus/social/ReviewRequest.h"
#include "menus/social/Share.h"

namespace Kovra {

void RegisterMenusComponents(ComponentTypes& types) {
    types.Add<BannerADSManager>();
    types.Add<BannerAds>();
    types.Add<BannerNetAdsBanner>();
    types.Add<MenuDataManager>();
    types.Add<ReviewRequest>();
    types.Add<RunCommandExecuterUI>();
    types.Add<Share>();
    types.Add<VideoNetBannerADS>();
    types.Add<VideoNetVideoADS>();
    types.Add<VideoRewardADSGameContenue>();
    types.Add<VideoRewardADSIncreaseLife>();
}

}  // namespace Kovra
