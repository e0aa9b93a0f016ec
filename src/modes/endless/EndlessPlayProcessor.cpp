/*
 * Sets up and steps an endless game for side I. The set-up turns missing unlocks into status
 * buffs, prepares the board and sends the gimmicks their first level. Each PreUpdate moves the
 * game-over line by the frame's time, raises the level when its time is up, and then turns the
 * finished combo packets into cleared cells, score, experience and a shift of the line.
 * CheckGameFinishTask compares the board's ozone count with that line.
 */
#include "modes/endless/EndlessPlayProcessor.h"

#include <algorithm>

#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "actors/scripting/GimmickManager.h"
#include "actors/status/ActorStatusController.h"
#include "board/cells/Tile.h"
#include "board/game/EndlessPlayGameData.h"
#include "board/holders/HolderControllerManager.h"
#include "foundation/records/UserData.h"
#include "foundation/scenes/SceneObjectContainerManager.h"
#include "foundation/tables/ComboTables.h"
#include "foundation/tables/EndlessTables.h"
#include "foundation/tables/GimmickTables.h"
#include "menus/missions/UnlockFeatureMissionChecker.h"
#include "modes/score/ScoreCalculators.h"
#include "presentation/effects/OzonRangeBlick.h"
#include "presentation/results/ContinueUIController.h"
#include "presentation/results/EndlessPlayResultManager.h"

namespace Kovra {

namespace {

/// Seconds after each put, before any unlock.
constexpr float CoolTime = 3;
/// A finished group lowers the line by its combo count plus its cells, less this. A small one
/// raises it.
constexpr int BreakEvenCombo = 9;

}  // namespace

EndlessPlayProcessor::EndlessPlayProcessor(IProcessData* processData, SceneObjects& sceneObjects)
    : SinglePlayProcessor(processData, sceneObjects) {
    MaxContinueCount = 1;
}

EndlessPlayGameData& EndlessPlayProcessor::Game() const {
    auto* game = dynamic_cast<EndlessPlayGameData*>(&GameData());
    if (!game) throw Error("Endless play needs the record of an endless game");
    return *game;
}

ActorStatus& EndlessPlayProcessor::Status() const {
    return Controller(PlayerType::I).Status();
}

void EndlessPlayProcessor::CreateBaseObject() {
    CreateSides(1, std::make_unique<EndlessPlayScoreCalculator>());
}

void EndlessPlayProcessor::CreatePlayers(const SceneObjects& objects) {
    SinglePlayProcessor::CreatePlayers(objects);
    Status().SetMaxWaitTime(CoolTime);
    Status().SetHighScore(Game().PlayerData().EndlessModePlayData.HighScore);
    ApplyUnlocks();
}

void EndlessPlayProcessor::ApplyUnlocks() {
    using enum ActorStatusBuff::BuffType;
    const UnlockFeatureParams& has = *Game().UnlockFeatureParams;
    // Most entries are restrictions that apply while an unlock is missing. The wait-time pair and
    // the experience pair each exclude one another: a player with both ZeroCoolTime and
    // HalfCoolTime gets only InvalidWaitTime, and one with neither experience unlock gets
    // NoneSpAttackExp, not the half.
    const std::pair<ActorStatusBuff::BuffType, bool> buffs[] = {
        {DisableSecondTetiminoBase, !has.SecondTetriminoBase},
        {DisableThirdTetiminoBase, !has.ThirdTetriminoBase},
        {InvalidWaitTime, has.ZeroCoolTime},
        {HalfWaitTime, !has.ZeroCoolTime && has.HalfCoolTime},
        {HalfSpAttackExp, !has.KovraExp && has.HalfKovraExp},
        {NoneSpAttackExp, !has.KovraExp && !has.HalfKovraExp},
    };
    ActorStatusController& player = *Controller(PlayerType::I).Target().StatusController();
    for (const auto& [type, applies] : buffs) {
        if (applies) player.AddStatusBuff(std::make_shared<ActorStatusBuff>(type, false));
    }
}

void EndlessPlayProcessor::NativeInitlaiize() {
    SinglePlayProcessor::NativeInitlaiize();
    _endlessPlayResultManager = _sceneObjects.FindSceneObject<EndlessPlayResultManager>();
    _ozonRangeBlick = _sceneObjects.FindSceneObject<OzonRangeBlick>();
    _continuePopUpWindow = _sceneObjects.FindSceneObject<ContinueUIController>();
    // Only this object is required, because the continue offer uses it without a check; the users
    // of the other two test them first.
    if (!_continuePopUpWindow) throw Error("The scene lists no ContinueUIController");
}

void EndlessPlayProcessor::UnlockFeatureUI() {
    const auto slots = GetHolderControllerManager(PlayerType::I);
    if (!slots) return;
    const std::pair<HolderID, bool> owned[] = {
        {HolderID::TetriminoHolder1, Status().FirstTetiminoBase()},
        {HolderID::TetriminoHolder2, Status().SecondTetiminoBase()},
        {HolderID::TetriminoHolder3, Status().ThirdTetiminoBase()},
        {HolderID::SpTetriminoHolder, Status().SpAttackTetiminoBase()},
    };
    // Holders the scene doesn't have are skipped. The others are switched on as well as off, so a
    // repeated call follows the current status.
    for (const auto& [id, isOwned] : owned) {
        if (const auto slot = slots->GetHolderControllerFromID(id))
            slot->Object().SetActive(isOwned);
    }
}

void EndlessPlayProcessor::NativeProcessAwake(Kovra::BaseGameData&) {
    EndlessPlayGameData& game = Game();
    CreateWorkBuffer(game.StageData->Width, game.StageData->Height);
    _gimmickManager->Initalize(*game.GimmickDataManager, game.StageData->GimmickData);
    game.Field().StartAnimation();
    StartGimmickTask();
    // AdvanceLevel sends levels only when they change, so the first one has to be sent here, after
    // the gimmicks are initialised.
    SendLevelToGimmicks();
}

void EndlessPlayProcessor::SendLevelToGimmicks() {
    EndlessPlayGameData& game = Game();
    for (int layer = 0; layer < GimmickLayerCount; ++layer) {
        const GimmickTimeData& levels = game.GimmickTimeDataManager->GetGimmickTimeData(
            static_cast<GimmickTimeDataManager::Layer>(layer));
        // Each layer has its own table, but all are read at the same StageLevel.
        _gimmickManager->CallSetParamFunction(layer, levels.GetTimeData(game.StageLevel));
    }
}

std::shared_ptr<BaseComboPacket> EndlessPlayProcessor::CreateComboPacket(ActorPlayer* owner,
                                                                         int overrideComboCount) {
    return FillComboPacket(std::make_shared<EndlessPlayComboPacket>(), owner, overrideComboCount);
}

void EndlessPlayProcessor::PreUpdate() {
    Game().UpdateGameOverOzonCount(Clock().DeltaTime());
    AdvanceLevel();
    if (ComboPacketList.empty()) return;

    int sum = 0;
    // The exchange empties the list before the first packet is resolved, so a packet added
    // meanwhile waits for the next call instead of disturbing this loop.
    for (const auto& packet : std::exchange(ComboPacketList, {}))
        sum = SumScores(sum, ResolveEndlessPacket(*packet));
    // Runs once per call, not per packet: two groups that finish in the same frame count as one
    // finish, and their joint score competes for the one-combo record.
    CountFinishedCombo(sum);
    ExecGameEvent(EventType::Score, ScoreEventParam::Create(ScoreEventType::ComboResult, sum),
                  PlayerType::I);
}

void EndlessPlayProcessor::AdvanceLevel() {
    EndlessPlayGameData& game = Game();
    const EndlessLevelDataManager& levels = *game.EndlessLevelDataManager;
    if (game.StageLevel >= levels.MaxLevel()) return;
    const float finishTime = levels.GetEndlessPlayLevelDataParam(game.StageLevel).FinishTime;
    // A negative finish time means the level never ends. With a finish time of 60 the level holds
    // at exactly 60 and rises just after. One call raises it by one at most, so several overdue
    // levels take a call each.
    if (finishTime < 0 || finishTime >= Clock().NowTime()) return;
    ++game.StageLevel;
    SendLevelToGimmicks();
}

int EndlessPlayProcessor::ResolveEndlessPacket(BaseComboPacket& packet) {
    ExecGameEvent(EventType::Tile, TileEventParam::Create(TileEventType::Delete), PlayerType::I);
    const CellList cells = CellsOf(packet);
    // The packet gets its cells before the calculator reads it below. The same list then serves
    // the clearing, the event and the line.
    packet.SetComboPacketParameter(packet.ComboCount, cells, {}, {});
    for (ITile* cell : cells) ClearEndlessCell(*cell->AsTile());

    const int score = _scoreCalculator->FinishCombo(&packet);
    AddScore(*packet.Owner, score);
    ExecGameEvent(EventType::Combo,
                  ComboEventParam::Create(0, ComboEventType::Delete, cells, packet.TileGroupID),
                  PlayerType::I);

    ActorStatus& status = Status();
    status.SetHighScore(std::max(status.HighScore(), status.Score()));
    status.AddStatusFloat(ActorStatus::StatusType::SpAttackExp,
                          ComboExp().GetExp(packet.ComboCount), true);
    // The gain above may overshoot the limit for combos, so the total is cut back to it
    // afterwards.
    status.SetSpAttackExp(std::min(status.SpAttackExp(), _comboMaxSpAttackExp), false);

    const auto side =
        Board().CheckTileGroupPerfectSquare(_findSquareGroupListWorkBuffer, packet.UserTileIndex);
    if (side != PerfectSquareuSizeType::None) status.PerfectSquareuCount->AddCount(side);

    // A combo of 4 with 16 cells gives 4 + 16 - 9 = 11 and lowers the line by 11; a combo of 1
    // with 4 cells gives -4 and raises it by 4. std::ssize keeps the sum signed; with an unsigned
    // size a negative result would wrap to a huge number.
    Game().ReduceGameOverOzonCount(
        static_cast<float>(packet.ComboCount + std::ssize(cells) - BreakEvenCombo));
    return score;
}

void EndlessPlayProcessor::ClearEndlessCell(Tile& cell) {
    cell.FinishCombo(PlayerType::I);
    if (cell.HasHole()) {
        // Only a hole that MendHole reports as mended is counted. A ready hole is cleared without
        // counting.
        if (MendHole(cell)) ++Status().DeleteHoleCount;
    } else if (cell.HasReadyHole()) {
        cell.TryClearReadyHole();
    }
    cell.ResetAttackLevel();
}

void EndlessPlayProcessor::CountFinishedCombo(int score) {
    ActorStatus& status = Status();
    // Adds the chain's value at each finish: values of 1, 2 and 3 at three finishes give a sum of
    // 6 and a maximum of 3.
    status.SumChainCount += status.ChainCount;
    status.MaxChainCount = std::max(status.MaxChainCount, status.ChainCount);
    ++status.SumComboFinishCount;
    status.OneComboHighScore = std::max(status.OneComboHighScore, score);
}

bool EndlessPlayProcessor::CheckGameFinishTask() {
    if (Board().Tiles().empty()) return false;
    // Above the line only a stalemate can end the game. A count equal to the line already loses:
    // 50 against 50 goes on to FinishByLimit.
    if (Board().OzonCount() > Game().GetGameOverOzonCount()) return FinishIfStailmate();
    FinishByLimit();
    return true;
}

}  // namespace Kovra
