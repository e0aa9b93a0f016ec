/*
 * Fills the banner, video and sharing services with the house versions, replacing whatever those
 * three members held before.
 */
#include "engine/backend/Backend.h"

#include "engine/services/house/HouseBannerNetwork.h"
#include "engine/services/house/HouseShareSheet.h"
#include "engine/services/house/HouseVideoNetwork.h"

namespace Kovra::Engine {

void Backend::AddHouseServices() {
    Banners = std::make_unique<HouseBannerNetwork>();
    Videos = std::make_unique<HouseVideoNetwork>();
    Sharing = std::make_unique<HouseShareSheet>();
}

}  // namespace Kovra::Engine
