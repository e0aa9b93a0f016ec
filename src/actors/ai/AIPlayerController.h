#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "actors/ai/PlacementSearch.h"
#include "actors/ai/SyncEvaluteResult.h"
#include "actors/players/ActorControllerBase.h"
#include "board/input/AIGamePad.h"
#include "engine/core/Curve.h"

namespace Kovra {

class AIActorStatus;
class AIPlayer;
class TouchGamePadUI;

/// Drives the computer's side by the same rules as a human's. It searches for a placement while
/// play goes on, then moves a simulated finger: down on the slot, along a path to the cell, a tap
/// for each turn, and up.
class AIPlayerController : public ActorControllerBase, public IThinkTouch {
public:
    using SyncEvaluteResult = Kovra::SyncEvaluteResult;
    using Weight = GeneticAlgorism::Evalute::MultiPlayEvaluteWeight;

    using ActorControllerBase::ActorControllerBase;

    void Update(float deltaTime) override;

    AIPlayer* AITarget() const;
    /// Each drag follows one of these; without any it is even.
    void SetMovePathCurveArray(std::vector<Curve> curves);

    /// Whether every normal slot holds a piece.
    bool IsReadyTetriminoHolder() const;
    bool HasThinkingResult() const { return _evaluteResult.has_value(); }
    /// Whether the piece in the hand, as it lies, can go on the result's cell.
    bool IsFallDownTetrimino() const;
    /// The slot that the finger goes down on.
    Ref<Kovra::TetriminoHolderController> ChosenHolder() const {
        return _choiseTetriminoHolderController;
    }

    /// Starts a search with the piece of one of the first three slots. A later update takes up
    /// its result.
    void CalculationEvaluteTask();
    /// The same with the piece in the hand.
    void ReCalculationEvaluteTask();
    /// A reply with the slot's piece; null when it holds none.
    static std::unique_ptr<EvaluteNode> TryCreateEnemyEvaluteNode(
        TileStateFlag enemyTypeState, const Kovra::TetriminoHolderController& holderController,
        const Weight& weight);

    /// The piece follows the finger itself: this side has no circle pad.
    Vector3 TetriminoCenterScreenPosition() const override { return TouchScreenPosition(); }
    void SetTetriminoCenterScreenPosition(Vector3 /*position*/) override {}
    bool IsPutTetriminoOnField() const override { return Status().IsLandingTetrimino(); }
    bool IsForcePutTetrimino() const override { return false; }
    void SetIsForcePutTetrimino(bool /*on*/) override {}
    void CatchPad() {}
    TouchGamePadUI* PadUI() const { return nullptr; }

    Vector3 ThinkTouchScreenPosition() override;
    Vector3 ThinkTouchDownScreenPosition() override;
    bool IsThinkTouchDown() override;
    bool IsThinkTouchUp() override;
    bool IsThinkTapPad() override { return _isTapPad; }
    bool IsThinkTouchPad() override { return _touchPad; }
    bool IsThinkTap() override { return false; }
    bool IsThinkTouch() override { return false; }
    bool IsThinkTouchDrag() override { return false; }
    bool IsThinkTouchUpPad() override { return false; }
    bool IsThinkTouchDownPad() override { return false; }

    bool IsThinking = false;
    bool IsReThinking = false;
    /// Whether it looks for another place when this one is taken from it on the way.
    bool CanReThinking = false;

private:
    AIActorStatus& AIStatus() const;

    void Think(float deltaTime);
    void Drag(float deltaTime);
    /// Whether the piece in the hand has yet to come round to the result's orientation.
    bool IsTurning() const;

    void BeginSearch();
    void _CalculationEvaluteTask(int thinkTetriminoIndex, const TetriminoBase& tetrimino);
    Weight CurrentWeight() const;
    void FinishSearch();
    /// Runs a step of a search. An error in it is logged and ends that search without a result.
    void Guarded(void (AIPlayerController::*step)());
    void EndSearch();

    Vector3 PathPoint(Vector3 target) const;

    /// The progress of the drag, from 0 to 1.
    float _movePathPoint = 0;
    /// Taps still to be sent.
    int _rotateCount = 0;
    std::optional<EvaluateResult> _evaluteResult;
    Vector3 _toushStartPosition;
    Vector3 _lerpStartPosition;
    Vector3 _lastTouchPosition;
    std::vector<Curve> _movePathCurveArray;
    const Curve* _movePathCurve = nullptr;
    Ref<Kovra::TetriminoHolderController> _choiseTetriminoHolderController;
    std::unique_ptr<PlacementSearch> _search;
    bool _isTapPad = false;
    bool _touchPad = false;
};

}  // namespace Kovra
