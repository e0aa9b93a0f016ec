/*
 * Reads the app ID setting, logs it and starts the banner network with it, all during
 * construction.
 */
#include "menus/adverts/BannerNetAdsManager.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "engine/services/adverts/BannerNetwork.h"

namespace Kovra {

BannerNetAdsManager::BannerNetAdsManager() : AppID(Settings::Text("AppID")) {
    Log::Info("BannerNetAdsManager::Init( {} )", AppID);
    BannerNetwork::Get().Initialize(AppID);
}

}  // namespace Kovra
