#pragma once

#include "board/input/GamePadData.h"
#include "engine/core/Ref.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

class GameUIEvent;
class IActorController;

/// The moments, in this order, at which a frame runs its touch controls.
enum class UpdateTimming {
    None,
    StartButton,
    FolderTap,
    CoolTime,
    TakeOutTetriminoFromFolder,
    Duel,
    Continue,
    Max,
};

/// The phases of a touch in which a control can be hit, as bits.
enum class ReactionEventType {
    Up = 1,
    Hover = 2,
    Down = 4,
    Tap = 8,
    Touch = 16,
    TouchDrag = 32,
    Leave = 64,
    Enter = 128,
    UpDown = 5,
    UpDownTap = 13,
    UpDownTapLeave = 77,
    UpDownTouch = 21,
    UpDownDrag = 37,
    ALL = 127,
};

/// What has to be over a control to hit it: the finger, or the piece in the hand.
enum class ReactionPositionType { Touch, Tetrimino };

/// The controls to which a direction pad moves on from this one.
struct GameUIEventIndex {
    Ref<GameUIEvent> up;
    Ref<GameUIEvent> left;
    Ref<GameUIEvent> right;
    Ref<GameUIEvent> down;

    void Describe(Fields& fields);
};

/// A touch control as its dispatcher sees it.
class IGameUIEvent {
public:
    virtual ~IGameUIEvent() = default;

    virtual const Kovra::GameUIEventIndex& GameUIEventIndex() const = 0;
    virtual GamePadButton ShortcutButton() const = 0;
    /// The side whose touches it serves.
    virtual PlayerType TargetPlayerType() const = 0;
    virtual UpdateTimming Timming() const = 0;
    virtual Kovra::ReactionEventType ReactionEventType() const = 0;
    virtual Kovra::ReactionPositionType ReactionPositionType() const = 0;
    /// Of controls that overlap, the highest is hit.
    virtual int Priority() const = 0;
    virtual bool IsEnable() const = 0;
    /// Whether it also works while the game clock is stopped.
    virtual bool IsEnablePause() const = 0;

    virtual void OnTouchEvent(IActorController& actorController) = 0;
    virtual void OnTouchDownEvent(IActorController& actorController) = 0;
    virtual void OnTouchUpEvent(IActorController& actorController) = 0;
    virtual void OnTapEvent(IActorController& actorController) = 0;
    virtual void OnTouchDragEvent(IActorController& actorController) = 0;
};

/// A component that decides whether a touch control is enabled.
class IGameUIEventActivator {
public:
    virtual ~IGameUIEventActivator() = default;
    virtual bool IsEnableGameUIEvent() const = 0;
};

}  // namespace Kovra
