/*
 * Turns a game type into the matching record and keeps that record for the life of the component.
 * Single, multi and endless records find their own stage, battles take stage and seeds from the
 * Server, and single and multi replays take theirs from the play log in the scene packet. The
 * gimmick getters then look at the record's real class, so they serve whichever mode was built.
 */
#include "board/game/GameDataManager.h"

#include "board/game/EndlessPlayGameData.h"
#include "board/game/MultiPlayGameData.h"
#include "board/game/PacketRecord.h"
#include "board/game/SinglePlayGameData.h"
#include "modes/battle/Server.h"

namespace Kovra {
namespace {

std::shared_ptr<UserPlayLogData> RequirePlayLog() {
    auto log = FindPacketRecord<UserPlayLogData>("PLAY_LOG");
    if (!log) throw Error("A replay needs a play log under \"PLAY_LOG\" in the scene packet");
    return log;
}

std::unique_ptr<BaseGameData> CreateBattleGameData() {
    const Ref<Server> link = Server::Instance();
    if (!link) throw Error("A battle needs a Server in its scene");
    return std::make_unique<BattlePlayGameData>(link->GetBattlePlayStageData(),
                                                link->GetPlayerRandomSeedArray(),
                                                link->GetEnemyRandomSeedArray());
}

std::unique_ptr<BaseGameData> CreateRecord(AppDefine::GameType gameType) {
    using enum AppDefine::GameType;
    switch (gameType) {
        case Single:
            return std::make_unique<SinglePlayGameData>();
        case Multi:
        case MultiStudy:
            return std::make_unique<MultiPlayGameData>();
        case Battle:
        case ReplayBattle:
            // Both battle types are built from the Server's stage and seeds, so neither needs a
            // play log here.
            return CreateBattleGameData();
        case Endless:
            return std::make_unique<EndlessPlayGameData>();
        case ReplaySingle:
            return std::make_unique<ReplaySinglePlayGameData>(RequirePlayLog());
        case ReplayMulti:
            return std::make_unique<ReplayMultiPlayGameData>(RequirePlayLog());
        default:
            return nullptr;
    }
}

}  // namespace

// Both are defaulted here because the unique_ptr needs the complete BaseGameData, which the header
// only declares.
GameDataManager::GameDataManager() = default;
GameDataManager::~GameDataManager() = default;

BaseGameData* GameDataManager::CreateGameData(AppDefine::GameType gameType) {
    // A second call leaves the first record and GameType as they are. A type without a record does
    // set GameType, but the pointer stays null, so a later call can still build one.
    if (_baseGameData) return nullptr;
    GameType = gameType;
    _baseGameData = CreateRecord(gameType);
    return GameData();
}

GimmickDataManager* GameDataManager::GetGimmickDataManager() const {
    // The cast also matches a single-play replay, which derives from this class, and gives null
    // when there is no record yet.
    if (auto* single = dynamic_cast<SinglePlayGameData*>(GameData())) {
        return single->GimmickDataManager.get();
    }
    auto* endless = dynamic_cast<EndlessPlayGameData*>(GameData());
    return endless ? endless->GimmickDataManager.get() : nullptr;
}

const std::vector<GimmickRangeData>* GameDataManager::GetGimmickRange(const std::string& id) const {
    if (auto* single = dynamic_cast<SinglePlayGameData*>(GameData())) {
        return single->StageData->GetGimmickRange(id);
    }
    auto* endless = dynamic_cast<EndlessPlayGameData*>(GameData());
    return endless ? endless->StageData->GetGimmickRange(id) : nullptr;
}

}  // namespace Kovra
