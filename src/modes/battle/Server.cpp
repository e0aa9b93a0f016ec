/*
 * Takes in what the partner sends for a battle and keeps it until play asks for it. A pad record
 * is decoded, checked against the running game and the size of the list, given a place on this
 * screen and then stored under its frame number. A stage is parsed, checked and mirrored before it
 * replaces the one held. CreateGamePadArray has to run before records arrive, since a frame
 * without an entry is dropped.
 */
#include "modes/battle/Server.h"

#include "board/cells/Tile.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "board/game/StageCheck.h"
#include "board/holders/HolderControllerManager.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "foundation/cameras/MainCamera.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "modes/battle/BattlePlayProcessor.h"

namespace Kovra {

namespace {

/// Seconds. The frames of a longer game could not be numbered in the wire's 16 bits.
constexpr float LongestPlayTime = 1000;

}  // namespace

void Server::Describe(Fields& fields) {
    fields("_delayPadInterfaceFrame", _delayPadInterfaceFrame);
}

void Server::CreateGamePadArray(int bufferSize) {
    PlayerGamePadDataList.assign(bufferSize, std::nullopt);
    EnemyGamePadDataList.assign(bufferSize, std::nullopt);
}

void Server::_RecieveEnemyGamePadData(std::span<const std::uint8_t> ememyPadBinary) {
    GamePadData record;
    record.RestoreFromByteArray(ememyPadBinary);
    if (!CurrentGame::Data() || !BattlePlayProcessor || !BattlePlayProcessor->GetEnemyController())
        return;
    // With a list of 600 entries, frames 0 to 599 have a place and frame 600 is dropped. A second
    // record for the same frame replaces the first.
    if (record.FixFrame < 0 || record.FixFrame >= std::ssize(EnemyGamePadDataList)) return;

    // Runs before the record is stored because it can throw; the frame's entry is then left as it
    // was.
    LocateTouch(record);
    EnemyGamePadDataList[record.FixFrame] = record;
}

void Server::LocateTouch(GamePadData& record) const {
    if (record.IsOnTetriminoHolder()) {
        const auto slots = BattlePlayProcessor->GetHolderControllerManager(PlayerType::Other);
        const auto slot =
            slots ? slots->GetHolderControllerFromID(record.TetriminoHolderID) : nullptr;
        if (!slot) throw Error("there is no holder {}", static_cast<int>(record.TetriminoHolderID));
        record.TouchScreenPosition = record.TouchDownScreenPosition = ScreenPointOf(*slot);
    } else if (record.IsOnTile()) {
        const GameFieldDataController& board = CurrentGame::Data()->FieldDataController;
        const auto [x, y] = record.TileIndex;
        const bool exists = x >= 0 && x < board.Width() && y >= 0 && y < board.Height();
        if (!exists) throw Error("there is no cell ({}, {})", x, y);
        const Point2D cell = board.ConvertInverseTileIndex({x, y});
        // Tiles are numbered row by row: on a board 8 wide, cell (3, 2) is tile 3 + 2 * 8 = 19.
        record.TouchScreenPosition =
            ScreenPointOf(board.GetActorTile(cell.X + cell.Y * board.Width()));
    }
    record.PadScreenPosition = record.TouchScreenPosition;
}

void Server::_RecieveGameTime(float serverTime) {
    if (auto* clock = dynamic_cast<NetworkGameTimer*>(CurrentGame::Clock()))
        clock->SetNowTime(serverTime);
}

void Server::_RecieveGameFieldData(const std::string& stageDataJson) {
    MultiPlayStageData stage = MultiPlayStageData::CreateStageDataFromJson(stageDataJson);
    StageCheck::Check(stage);
    // The negated range also refuses a NaN, which a plain test for too small or too large would
    // let through.
    if (!(stage.PlayTime > 0 && stage.PlayTime <= LongestPlayTime)) {
        throw Error("PlayTime is {}, but a battle lasts up to {} seconds", stage.PlayTime,
                    LongestPlayTime);
    }
    MultiPlayStageData::InversePlayerTile(stage);
    // A new object is made, so a holder of the earlier stage keeps that one unchanged.
    _multiPlayStageData = std::make_shared<MultiPlayStageData>(std::move(stage));
}

void Server::_RecieveRandomSeed(const RandomSeeds& host, const RandomSeeds& client) {
    _userRandomSeedArray = host;
    _enemyRandomSeedArray = client;
}

void Server::_SetFinishLoadBattlePlayScene(int index) {
    if (index != 0 && index != 1) throw Error("there is no side {}", index);
    _isFinishLoadBattlePlayScene[index] = true;
}

}  // namespace Kovra
