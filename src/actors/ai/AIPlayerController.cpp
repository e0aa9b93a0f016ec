/*
 * Plays the opponent's turn as a cycle of search, grab, drag and release, which `Update` advances
 * a step at a time. `_search` holds the running search and `_evaluteResult` the placement it
 * found; which of them is set decides whether the controller thinks or drags. The touch methods
 * read that same state to say where the finger is and when it goes down or up. A release clears
 * the result, which lets the next search begin. Steps of a search run through `Guarded`, so an
 * error there ends the search and not the game.
 */
#include "actors/ai/AIPlayerController.h"

#include "actors/players/AIPlayer.h"
#include "board/cells/Tile.h"
#include "board/cells/TileStateConverter.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "board/holders/ItemTetriminoHolderController.h"
#include "board/holders/SpecialTetriminoHolderController.h"
#include "board/pieces/TetriminoBase.h"
#include "engine/core/Counted.h"
#include "engine/render/Camera.h"
#include "foundation/cameras/MainCamera.h"
#include "foundation/random/RandomProvider.h"
#include "presentation/shutters/HolderShutterUI.h"

namespace Kovra {
namespace {

using GeneticAlgorism::Evalute::EvaluteStageData;

constexpr int NormalSlotCount = 3;

// Throws when no game is current, so callers use the reference unchecked. Within a guarded step
// that error is only logged.
BaseGameData& Game() {
    BaseGameData* game = CurrentGame::Data();
    if (!game) throw Error("The opponent has no game to play");
    return *game;
}

/// The draws that a replay repeats: two for each search, and none for a re-search.
IRandom& SeededRandom() {
    return Game().GetUserRandomProvider(PlayerType::Other, RandomType::Common).GetThreadRandom();
}

// Thinking time, path curve, drag speed and the search's seed are drawn here, which leaves the
// seeded sequence untouched.
IRandom& UnseededRandom() {
    return RandomProvider::Instance()->GetThreadRandom();
}

}  // namespace

AIPlayer* AIPlayerController::AITarget() const {
    return dynamic_cast<AIPlayer*>(&Target());
}

AIActorStatus& AIPlayerController::AIStatus() const {
    AIActorStatus* status = AITarget() ? AITarget()->AIStatus() : nullptr;
    if (!status) throw Error("An AIPlayerController can only drive an AIPlayer");
    return *status;
}

void AIPlayerController::SetMovePathCurveArray(std::vector<Curve> curves) {
    // The pointer aims into the array that is about to be replaced. A drag under way goes on
    // evenly until the next search picks a curve.
    _movePathCurve = nullptr;
    _movePathCurveArray = std::move(curves);
}

void AIPlayerController::Update(float deltaTime) {
    Target().SetTouchDownPosition(GetTouchStartPosition());
    Target().SetTouchPosition(GetTouchNowPosition());

    // The result is taken up only once all tasks are done, so `Result` doesn't hold up the frame.
    if (_search && _search->IsDone()) Guarded(&AIPlayerController::FinishSearch);
    if (_evaluteResult && LockTetrimino()) {
        Drag(deltaTime);
    } else {
        Think(deltaTime);
    }

    // This follows the drag because a re-search started there sets the count to 0, and no old tap
    // may go out. One tap is sent per update: a count of 2 gives two updates with a tap.
    _isTapPad = LockTetrimino() && _rotateCount > 0;
    if (_isTapPad) --_rotateCount;
    Target().Update(deltaTime);
}

void AIPlayerController::Think(float deltaTime) {
    // A search that failed or found nothing leaves both empty, so a new one starts as soon as the
    // slots are ready.
    if (!_search && !_evaluteResult && IsReadyTetriminoHolder()) {
        Guarded(&AIPlayerController::CalculationEvaluteTask);
    }
    // The time left runs down with play and is passed on to the running tasks. With 0.5 seconds
    // left and updates of 0.1, they are told to settle after about five updates.
    if (_search) _search->SetThinkingTime(AIStatus().ThinkingTime -= deltaTime);
}

void AIPlayerController::Drag(float deltaTime) {
    // A piece that is still turning may not fit yet, so a poor fit counts as a lost place only
    // after the turns are done. Without `CanReThinking` the finger goes on to the old cell
    // regardless.
    if (IsFallDownTetrimino() || IsTurning() || !CanReThinking) {
        _movePathPoint = Clamp01(_movePathPoint + Status().MoveSpeed * deltaTime);
    } else {
        Guarded(&AIPlayerController::ReCalculationEvaluteTask);
        Log::Debug("やりなおし");
    }
}

// The last tap takes two frames to reach the piece, so the count alone would not tell.
bool AIPlayerController::IsTurning() const {
    return _rotateCount > 0 || !std::ranges::equal(LockTetrimino()->PiecesRef(),
                                                   _evaluteResult->PieceData->PiecesRef());
}

bool AIPlayerController::IsReadyTetriminoHolder() const {
    return std::ranges::all_of(SelectableTetriminoHolderControllerList(), [](const auto& slot) {
        // Special and item slots pass even when empty, so they never hold up a search.
        return slot.template As<SpecialTetriminoHolderController>() ||
               slot.template As<ItemTetriminoHolderController>() || slot->RestingTetrimino();
    });
}

bool AIPlayerController::IsFallDownTetrimino() const {
    const Ref<TetriminoBase> piece = LockTetrimino();
    return piece && _evaluteResult &&
           Game().FieldDataController.CanPutPiece(*piece, _evaluteResult->Index);
}

void AIPlayerController::CalculationEvaluteTask() {
    IsThinking = true;
    BeginSearch();
    // The finger can't go down without a chosen slot, so the one from the last turn must not
    // linger.
    _choiseTetriminoHolderController = nullptr;

    const int index = SeededRandom().Range(0, NormalSlotCount);
    const SlotList& slots = SelectableTetriminoHolderControllerList();
    if (index >= std::ssize(slots))
        throw Error("it has only {}", Counted(slots.size(), "slot", "slots"));
    _CalculationEvaluteTask(index, *slots[index]->RestingTetrimino());
}

void AIPlayerController::ReCalculationEvaluteTask() {
    // Read first, because `BeginSearch` clears the result. The new search keeps the slot's number
    // although its piece is already in the hand.
    const int index = _evaluteResult.value().ID;
    IsReThinking = true;
    BeginSearch();
    // The new drag sets out from where the finger stopped, not from the slot.
    _lerpStartPosition = _lastTouchPosition;
    _CalculationEvaluteTask(index, *LockTetrimino());
}

void AIPlayerController::BeginSearch() {
    AIActorStatus& status = AIStatus();
    status.ThinkingTime = UnseededRandom().Range(status.MinThinkingTime, status.MaxThinkingTime);

    const int curveCount = static_cast<int>(_movePathCurveArray.size());
    // A single curve is used without a draw.
    const int curve = curveCount > 1 ? UnseededRandom().Range(0, curveCount) : 0;
    _movePathCurve = curveCount > 0 ? &_movePathCurveArray[curve] : nullptr;
    _movePathPoint = 0;
    _rotateCount = 0;
    _evaluteResult.reset();
}

void AIPlayerController::_CalculationEvaluteTask(int thinkTetriminoIndex,
                                                 const TetriminoBase& tetrimino) {
    const TileStateFlag own = TileStateConverter::UserTypeToState(PlayerType());
    const TileStateFlag opponent = TileStateConverter::InversePlayerState(own);
    const Weight weight = CurrentWeight();

    auto root = std::make_unique<EvaluteNode>(EvaluteStageData(own, tetrimino.PieceData(), weight));
    // The root is this side's piece, and each piece resting in an opponent's slot becomes a
    // possible reply. Three filled slots and an empty one give three children.
    for (const auto& slot : EnemySelectableTetriminoHolderControllerList()) {
        if (auto reply = TryCreateEnemyEvaluteNode(opponent, *slot, weight)) {
            root->AddChild(std::move(reply));
        }
    }
    _search =
        std::make_unique<PlacementSearch>(Game().Field(), std::move(root), thinkTetriminoIndex,
                                          AIStatus().ThinkingTime, UnseededRandom().IntValue());
}

/// Brings the player's weights up to date with its status, and gives the search a copy.
AIPlayerController::Weight AIPlayerController::CurrentWeight() const {
    // `AIStatus` throws unless the target is an `AIPlayer`, so `AITarget` needs no check after it.
    const AIActorStatus& status = AIStatus();
    const auto* own = dynamic_cast<const Weight*>(AITarget()->EvaluteWeight.get());
    // This copy shares its array with the player's weights, so the writes below reach them too.
    // The clone at the end has its own array, which keeps later writes away from the tasks that
    // are reading.
    const Weight weight = own ? *own : Weight();
    weight.BrokenEnemyCombo() = status.BrokenEnemyComboWeight;
    weight.ChangeEnemyTile() = status.ChangeEnemyTileWeight;
    weight.Combo() = status.ComboWeight;
    weight.ConnectEmptyTile() = status.ConnectEmptyTileWeight;
    return weight.Clone();
}

std::unique_ptr<EvaluteNode> AIPlayerController::TryCreateEnemyEvaluteNode(
    TileStateFlag enemyTypeState, const Kovra::TetriminoHolderController& holderController,
    const Weight& weight) {
    const Ref<TetriminoBase> piece = holderController.RestingTetrimino();
    if (!piece) return nullptr;
    return std::make_unique<EvaluteNode>(
        EvaluteStageData(enemyTypeState, piece->PieceData(), weight));
}

void AIPlayerController::FinishSearch() {
    if (EvaluateResult result = _search->Result(); !result.IsInvalid()) {
        _rotateCount = result.RotateCount;
        // The slot is looked up before the result is moved from. A number out of range throws, and
        // `Guarded` then drops the result.
        _choiseTetriminoHolderController = SelectableTetriminoHolderControllerList().at(result.ID);
        _evaluteResult = std::move(result);
    }
    AIActorStatus& status = AIStatus();
    status.MoveSpeed = UnseededRandom().Range(status.MinMoveSpeed, status.MaxMoveSpeed);
    // Drawn for a first search only, so the answer holds for the whole turn. It must come before
    // `EndSearch`, which clears `IsThinking`.
    if (IsThinking) CanReThinking = SeededRandom().Range(0, 100) % 2 == 0;
    EndSearch();
}

void AIPlayerController::Guarded(void (AIPlayerController::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        Log::Error("The opponent's search failed: {}", error.what());
        _evaluteResult.reset();
        EndSearch();
    }
}

void AIPlayerController::EndSearch() {
    // Destroying the search waits for any task still running, as when one task's error ended it
    // early.
    _search.reset();
    IsThinking = IsReThinking = false;
    // A piece with nowhere to go is let go of: under a finger it would never return to its slot.
    if (!_evaluteResult) _touchPad = false;
}

Vector3 AIPlayerController::ThinkTouchDownScreenPosition() {
    if (_choiseTetriminoHolderController) {
        // Without a chosen slot the last known point is returned.
        _toushStartPosition = ScreenPointOf(*_choiseTetriminoHolderController);
    }
    return _toushStartPosition;
}

Vector3 AIPlayerController::ThinkTouchScreenPosition() {
    const bool isHolding = LockTetrimino() != nullptr;
    if (IsReThinking || !_evaluteResult) {
        // During a re-search, or with a piece in the hand and no result, the finger stays where it
        // was. With an empty hand and no result it rests at the origin.
        return IsReThinking || isHolding ? _lastTouchPosition : Vector3(0);
    }
    if (isHolding) {
        ITile& cell = *Game().FieldDataController.GetTile(_evaluteResult->Index, true);
        return _lastTouchPosition = PathPoint(ScreenPointOf(*cell.AsTile()));
    }
    if (!_choiseTetriminoHolderController) return Vector3(0);
    // Until the piece is grabbed, the start of the drag is kept on the slot.
    return _lerpStartPosition = _lastTouchPosition = ThinkTouchDownScreenPosition();
}

Vector3 AIPlayerController::PathPoint(Vector3 target) const {
    // The end is exact even if the curve stops short of 1. Without a curve, a progress of 0.25 is
    // a quarter of the way.
    if (_movePathPoint >= 1) return target;
    const float eased = _movePathCurve ? _movePathCurve->Evaluate(_movePathPoint) : _movePathPoint;
    return Lerp(_lerpStartPosition, target, eased);
}

bool AIPlayerController::IsThinkTouchDown() {
    const auto& slot = _choiseTetriminoHolderController;
    const bool goesDown = !IsThinking && _evaluteResult && slot && slot->Shutter()->IsOpen() &&
                          !TetriminoHolderController();
    // The pad stays touched until the release, or until a search ends without a result.
    if (goesDown) _touchPad = true;
    return goesDown;
}

bool AIPlayerController::IsThinkTouchUp() {
    if (!LockTetrimino() || _movePathPoint < 1 || !_evaluteResult) return false;
    // The end of the path is not enough: the cell under the finger must also be the result's.
    const ITile* cell = Game().FieldDataController.GetTileFromScreenPosition(TouchScreenPosition());
    if (!cell || cell->Index() != _evaluteResult->Index) return false;

    // With the result gone, `Think` may start the next search.
    _evaluteResult.reset();
    IsThinking = _touchPad = false;
    return true;
}

}  // namespace Kovra
