/*
 * Passes the game ID setting and the test flag to the video network during construction.
 */
#include "menus/adverts/ADSManager.h"

#include "engine/services/Settings.h"
#include "engine/services/adverts/VideoNetwork.h"

namespace Kovra {

ADSManager::ADSManager() : GameID(Settings::Text("GameID")) {
    VideoNetwork::Get().Initialize(GameID, IsTestMode);
}

}  // namespace Kovra
