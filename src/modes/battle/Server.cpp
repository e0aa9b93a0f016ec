#include "modes/battle/Server.h"

#include "board/game/StageCheck.h"
#include "foundation/stages/MultiPlayStageData.h"

namespace Kovra {

void Server::_RecieveGameFieldData(const std::string& stageDataJson) {
    MultiPlayStageData stage = MultiPlayStageData::CreateStageDataFromJson(stageDataJson);
    StageCheck::Check(stage);
    MultiPlayStageData::InversePlayerTile(stage);
    _multiPlayStageData = std::make_shared<MultiPlayStageData>(std::move(stage));
}

void Server::_RecieveRandomSeed(const RandomSeeds& host, const RandomSeeds& client) {
    _userRandomSeedArray = host;
    _enemyRandomSeedArray = client;
}

}  // namespace Kovra
