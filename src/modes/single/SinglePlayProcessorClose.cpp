/*
 * Decides whether a single-play game has ended and then runs its closing sequence.
 * CheckGameFinishTask is the per-frame test: it records the outcome as flags (over, time over,
 * clear, stalemate), and AnnounceEnding and CreateResultData later read those flags. ProcessClose
 * is a coroutine spread over many frames, so its steps keep a strict order: touches are dropped,
 * dying enemies play out, the ending is announced, the score is closed, and the result is handed
 * to the scene loader. The stalemate search works in member buffers that are refilled on each use.
 */
#include <algorithm>

#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/Zevir.h"
#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "board/cells/Tile.h"
#include "board/game/BaseGameData.h"
#include "board/holders/TetriminoHolderController.h"
#include "board/pieces/TetriminoBase.h"
#include "board/records/ResultData.h"
#include "engine/core/Log.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/GamePlayScene.h"
#include "foundation/scenes/SceneLoader.h"
#include "modes/log/UserPlayLog.h"
#include "modes/score/GameScoreCalculatorBase.h"
#include "modes/single/SinglePlayProcessor.h"
#include "modes/touch/GameUIEventExecutor.h"

namespace Kovra {

namespace {

// Used both ways round: inverted to gather the groups of open cells, and as it stands to reject a
// placement. The two uses have to agree, or the search would start from cells that the fit test
// refuses.
constexpr auto Taken = TileStateFlag::HoleLevel3 | TileStateFlag::Player | TileStateFlag::Empty;
// A tetromino covers four cells, so FitsSomewhere skips smaller groups without trying a turn.
constexpr size_t SmallestGroup = 4;

/// The piece of a piece slot, be it resting or in the hand.
Ref<TetriminoBase> PieceOf(const Ref<HolderController>& holder) {
    // The cast gives null for a holder of another kind. The result is also null for an empty slot,
    // so callers must test it.
    const auto slot = holder.As<TetriminoHolderController>();
    if (!slot) return nullptr;
    const Ref<TetriminoBase> resting = slot->RestingTetrimino();
    return resting ? resting : slot->TetriminoBase;
}

}  // namespace

// Returns true once an outcome has been set. The order decides ties: if time runs out in the frame
// that reaches the clear count, the limit is tested first and the game is lost.
bool SinglePlayProcessor::CheckGameFinishTask() {
    if (IsEnableEndlessGameMode()) return false;
    const Kovra::BaseGameData& game = GameData();
    if (game.GetOzonCount() <= game.GetGameOverOzonCount() || Clock().IsTimeOver()) {
        FinishByLimit();
        return true;
    }
    const bool hasEnemy = _enemyManager && _enemyManager->HasAliveEnemy<Zevir>();
    // Reaching the clear count isn't enough while a Zevir lives. With a goal of 80, a count of 85
    // and one Zevir alive, play goes on unless there is a stalemate.
    if (game.GetOzonCount() < game.GetGameClearOzonCount() || hasEnemy) return FinishIfStailmate();

    SetGameClear();
    Log::Info("GameClear! ");
    return true;
}

void SinglePlayProcessor::FinishByLimit() {
    SetGameOver();
    SetTimeOver();
    Log::Info("GameOver!");
}

// A running combo puts off the verdict, since its cells are still to be cleared and may make room.
// It is tested first, which also spares the board search in those frames.
bool SinglePlayProcessor::FinishIfStailmate() {
    if (Controller(PlayerType::I).Status().IsInCombo() || ExistPutTetriminoFromAllHolder())
        return false;
    SetGameOver();
    SetStailmate();
    Log::Info("GameOver! - TEDUMARI!! ");
    return true;
}

// True means play can go on. Empty holders also give true, because having no piece to try is not a
// stalemate; false needs at least one piece that fits nowhere, or a board without open cells.
bool SinglePlayProcessor::ExistPutTetriminoFromAllHolder() {
    Board().FindSquareGroupList(_groupDictionary, _findSquareGroupListWorkBuffer, ~Taken, false);
    if (_groupDictionary.IsEmpty()) return false;

    bool hasPiece = false;
    for (const auto& holder : Controller(PlayerType::I).Target().GetHolderControllerList()) {
        const Ref<TetriminoBase> piece = PieceOf(holder);
        if (!piece) continue;
        // An attack piece counts as playable without a fit test, and one playable piece settles
        // the answer.
        if (piece->AttackLevel != AttackLevelType::Normal || FitsSomewhere(*piece)) return true;
        hasPiece = true;
    }
    return !hasPiece;
}

// The groups only supply base cells to try; each candidate is then checked cell by cell against
// the whole board, for the current turn of the piece.
bool SinglePlayProcessor::FitsSomewhere(const TetriminoBase& piece) {
    const GameFieldDataController& board = Board();
    const auto fitsAt = [&](const ITile* base) {
        // Existence is tested first, so states are looked up only when all cells of the piece are
        // on the board.
        return board.ExistsTileFromPieces(base->Index(), _turnedPiece) &&
               !board.HasTileStateFromPieces(base->Index(), _turnedPiece, Taken);
    };
    // A copy is turned, so the piece in the holder keeps its own orientation.
    _turnedPiece.assign(piece.PiecesRef().begin(), piece.PiecesRef().end());
    // The bound is inclusive: a pattern value of 1 tries turns 0 and 1, the piece as held and once
    // turned left.
    for (int turn = 0; turn <= static_cast<int>(piece.RotatePattern()); ++turn) {
        for (const CellList& group : _groupDictionary) {
            if (group.size() >= SmallestGroup && std::ranges::any_of(group, fitsAt)) return true;
        }
        PieceData::RotatePieces(_turnedPiece, _turnedPiece, PieceData::RotateDirection::Left);
    }
    return false;
}

Routine SinglePlayProcessor::ProcessClose() {
    CancelTouches();
    RaiseSequence(SequenceEventType::EarlyEnd);
    while (!DirectionUpdate()) co_await NextFrame{};
    co_await AnnounceEnding();
    RaiseSequence(SequenceEventType::End);

    // Must come before CreateResultData, which reads the score from the player's status at that
    // moment.
    _scoreCalculator->FinishGame(Clock().RemainingSeconds());
    HandOverResult<SinglePlayResultData>(SceneType::SinglePlay, CreateResultData());
    co_await WaitForEnding();
    SavePlayLogData();
    DestoryGimmickTask();
}

void SinglePlayProcessor::CancelTouches() {
    for (IActorController* actor : _updateOrderActor) {
        PlayScene().GameUIEventExecutor->ExecCancelTouchEvent(*actor);
        // Nothing puts a piece once the game has ended, so one still in hand would hang over the
        // board under the announcements.
        if (actor->TetriminoHolderController()) CancelPutTetrimino(actor->PlayerType(), true);
    }
}

// Advances dying enemies by one frame and returns true when none is left to animate. Living
// enemies are not updated here. A frame that updates an enemy still returns false, so the end of
// an animation is noticed one frame later, and only then are the tile groups refreshed.
bool SinglePlayProcessor::DirectionUpdate() {
    // Dead enemies are needed here, so this doesn't use the alive-only list that PreUpdate takes.
    if (_enemyManager) _enemyManager->GetEnemyList(_zevirList);
    bool isAtRest = true;
    for (const Ref<Zevir>& enemy : _zevirList) {
        if (!enemy->IsDeath() || enemy->IsFinishDeathAnimation()) continue;
        // ProcessClose waits for these animations and would never get past its loop if they
        // received no time.
        enemy->Update(Clock().DeltaTimeNonStop());
        isAtRest = false;
    }
    if (isAtRest) RefreshTileGroups();
    return isAtRest;
}

void SinglePlayProcessor::RefreshTileGroups() {
    for (const IActorController* actor : _updateOrderActor) {
        GameData().GetTileGroupDataManager(actor->PlayerType())->Update();
    }
}

// Each effect is awaited before the next. A stalemate plays GameFailed, Stailmate, GameOver; a
// limit loss plays GameFailed, TimeUp, GameOver; a clear plays GameClear alone.
Routine SinglePlayProcessor::AnnounceEnding() {
    using enum ProgressEffectType;
    if (IsStailmate() || IsTimeOver()) co_await PlayGameProcessEffect(GameFailed, true);
    if (IsStailmate()) co_await PlayGameProcessEffect(Stailmate, true);
    if (IsTimeOver()) co_await PlayGameProcessEffect(TimeUp, true);
    if (IsGameClear()) {
        co_await PlayGameProcessEffect(GameClear, true);
    } else if (IsGameOver()) {
        co_await PlayGameProcessEffect(GameOver, true);
    }
}

std::shared_ptr<BaseResultData> SinglePlayProcessor::CreateResultData() {
    auto result = std::make_shared<SinglePlayResultData>();
    result->IsClear = IsGameClear();
    result->SumScore = Controller(PlayerType::I).Status().Score();
    result->DesiredScore = GameData().GetDesiredScore();
    result->Time = Clock().RemainingTime();
    result->Ozon = Board().OzonPercent();
    return result;
}

// Stores the result in a new packet that replaces the loader's previous one. Whatever the next
// scene still needs from the old packet must therefore be copied across first, which is done for
// the stage index when play was entered from FairoStageLoader.
void SinglePlayProcessor::HandOver(SceneType thisScene, std::string_view key, std::any result) {
    constexpr std::string_view TourKey = "CURRENT_STAGE_INDEX";
    SceneLoader& loader = *Main::Instance()->SceneLoader;
    auto packet = std::make_shared<ScenePacket>(thisScene);
    packet->SetPrameter(key, std::move(result));

    const auto& previous = loader.GetPrevScenePacket();
    if (previous && previous->PrevMainScene == SceneType::FairoStageLoader) {
        std::any stageIndex;
        previous->GetPrameter(stageIndex, TourKey);
        packet->SetPrameter(TourKey, std::move(stageIndex));
    }
    loader.SetPrevScenePacket(std::move(packet));
}

// The end condition is tested before the first step, so an ending that is already over costs no
// frame.
Routine SinglePlayProcessor::WaitForEnding() {
    while (!IsGameEndingEnd()) {
        ProcessClosing();
        co_await NextFrame{};
    }
}

void SinglePlayProcessor::SavePlayLogData() {
    if (SavePlayLog) _userPlayLog->Save();
}

void SinglePlayProcessor::AllEraseBoard() {
    for (ITile* cell : Board().Tiles()) {
        Tile& tile = *cell->AsTile();
        // State and buffs are cleared before StartAnimation, so the animation starts on an emptied
        // cell.
        tile.ClearState();
        tile.ClearBuffs();
        tile.SetBackGroundState(true);
        tile.StartAnimation();
    }
    // No frame runs during the close, so the outlines would stay around tiles that have gone.
    RefreshTileGroups();
}

}  // namespace Kovra
