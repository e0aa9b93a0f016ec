/*
 * Registers the component classes of the menus with the type registry it is given. The headers
 * above are needed in full because each class is a template argument of Add. Only components
 * belong here: the menu data records and the two advert network starters are plain objects, made
 * directly in code.
 */
#include "engine/core/ComponentTypes.h"
#include "menus/adverts/BannerADSManager.h"
#include "menus/adverts/BannerNetAdsBanner.h"
#include "menus/adverts/VideoNetBanners.h"
#include "menus/adverts/VideoNetVideoADS.h"
#include "menus/core/MenuDataManager.h"
#include "menus/core/RunCommandExecuterUI.h"
#include "menus/cutscenes/AreaCutSceneButtonUI.h"
#include "menus/cutscenes/CutSceneManager.h"
#include "menus/map/AreaMapDesigner.h"
#include "menus/map/AreaMapSwitchUI.h"
#include "menus/missionlist/MissionListContentUI.h"
#include "menus/missionlist/MissionListViewUI.h"
#include "menus/missionlist/MissionPopUps.h"
#include "menus/missionlist/ViewSpriteListUI.h"
#include "menus/options/ControlPreviews.h"
#include "menus/options/TryvaneOptionWindowUI.h"
#include "menus/options/VolumeControlSlider.h"
#include "menus/results/ResultScreenUI.h"
#include "menus/social/ReviewRequest.h"
#include "menus/social/Share.h"
#include "menus/title/LifeUI.h"
#include "menus/title/RecoveryLifeUI.h"
#include "menus/title/ScrollObjectSet.h"
#include "menus/title/TitleWidgets.h"
#include "menus/tour/FairoStageLoader.h"

namespace Kovra {

// The entries are in alphabetical order, with capitals before small letters, so BannerADSManager
// precedes BannerAds. A class gets into the registry here only by its own line.
void RegisterMenusComponents(ComponentTypes& types) {
    types.Add<AreaCutSceneButtonUI>();
    types.Add<AreaMapDesigner>();
    types.Add<AreaMapSwitchUI>();
    types.Add<BannerADSManager>();
    // This class comes from VideoNetBanners.h and uses the video network, unlike the entries on
    // either side of it.
    types.Add<BannerAds>();
    types.Add<BannerNetAdsBanner>();
    types.Add<CircleTouchGamePadOptionUI>();
    types.Add<CutSceneManager>();
    types.Add<EndlessGameStartButtonUI>();
    types.Add<FairoStageLoader>();
    types.Add<LifeUI>();
    types.Add<MenuDataManager>();
    types.Add<MissionBonusUI>();
    types.Add<MissionDetialUI>();
    types.Add<MissionListContentUI>();
    types.Add<MissionListViewUI>();
    types.Add<OpenUrlUI>();
    types.Add<RecoveryLifeUI>();
    types.Add<ResultScreenUI>();
    types.Add<ReviewRequest>();
    types.Add<RunCommandExecuterUI>();
    types.Add<ScrollObjectSet>();
    types.Add<SelfRecoveryLifeButtonUI>();
    types.Add<Share>();
    types.Add<TetriminoOffsetUI>();
    types.Add<TryvaneOptionWindowUI>();
    types.Add<VersionUI>();
    types.Add<VideoNetBannerADS>();
    types.Add<VideoNetVideoADS>();
    // This class and the next add nothing to VideoNetVideoADS, but a base class entry does not
    // stand for them: each is a type of its own.
    types.Add<VideoRewardADSGameContenue>();
    types.Add<VideoRewardADSIncreaseLife>();
    types.Add<ViewSpriteListUI>();
    types.Add<VolumeControlSlider>();
}

}  // namespace Kovra
