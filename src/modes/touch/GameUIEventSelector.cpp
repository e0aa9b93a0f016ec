/*
 * Works out which control a side is touching and what has happened to it since that side's
 * previous update. The candidate comes from a button or else from the hit test, may then be moved
 * on by the direction pad, and is finally compared with the side's last control to tell a drag
 * from a leave. The slots are overwritten on each update, so they have to be used before the next
 * side's turn.
 */
#include "modes/touch/GameUIEventSelector.h"

#include "actors/players/IActorController.h"
#include "board/pieces/TetriminoController.h"
#include "engine/physics/Collider2D.h"
#include "foundation/cameras/MainCamera.h"
#include "modes/touch/GameUIEvent.h"
#include "modes/touch/GameUIEventExecutor.h"

namespace Kovra {

namespace {

/// The `ReactionEventType` bits of this frame.
int PhasesOf(const IActorController& actor) {
    const auto bit = [](bool isSet, ReactionEventType phase) { return isSet ? int(phase) : 0; };
    // A finger that has just landed, with touch and down both set, gives 16 | 4 = 20. A control
    // set to UpDown (5) shares bit 4 and can be hit; one set to Up (1) can't.
    return bit(actor.IsTouch(), ReactionEventType::Touch) |
           bit(actor.IsTouchDown(), ReactionEventType::Down) |
           bit(actor.IsTouchUp(), ReactionEventType::Up) |
           bit(actor.IsTap(), ReactionEventType::Tap);
}

bool ReactsTo(const GameUIEvent& control, int phases) {
    return control.Object().IsActiveInHierarchy() && control.Collider() && control.IsEnable() &&
           (int(control.ReactionEventType()) & phases) != 0;
}

}  // namespace

void GameUIEventSelector::Update(const IActorController& actor) {
    Ref<GameUIEvent> candidate = SelectGameUIEventFromButton(actor);
    if (!candidate) candidate = SelectGameUIEventFromRayCast(actor);
    candidate = SelectGameUIEvent(actor, candidate);

    // The side serves as an index, so it must be 0 or 1; `at` throws for others.
    Ref<GameUIEvent>& last = LastSelectUI.at(static_cast<size_t>(actor.PlayerType()));
    const bool isSame = candidate == last;
    OnTouchDownUI = actor.IsTouchDown() ? candidate : nullptr;
    OnTouchUpUI = actor.IsTouchUp() ? candidate : nullptr;
    OnTapUI = actor.IsTap() ? candidate : nullptr;
    // A drag needs the same control as in the previous update, so the frame in which the finger
    // slides onto a control doesn't count.
    OnTouchDragUI = isSame && actor.IsTouchDrag() ? candidate : nullptr;
    // Goes to the old control, not the new one, and only while the finger stays down: a fresh
    // touch elsewhere is no leave.
    OnLeaveUI = !isSame && actor.IsTouch() && !actor.IsTouchDown() ? last : nullptr;
    // Must come last, since the drag and leave slots above compare with the old value. A miss
    // stores null.
    last = OnTouchUI = candidate;
}

Ref<GameUIEvent> GameUIEventSelector::SelectGameUIEventFromRayCast(
    const IActorController& actor) const {
    const int phases = PhasesOf(actor);
    if (phases == 0) return nullptr;

    const bool holdsPiece = actor.TetriminoHolderController() != nullptr;
    const Vector2 piece(actor.TetriminoController().TetriminoWorldPosition());
    const Vector2 finger(PlayWorldPoint(actor.GetTouchNowPosition()));

    // The array is sorted, so the first control that contains the point wins and those beneath it
    // aren't tried.
    for (const Ref<GameUIEvent>& control : _ownerExecutor.GetGameUIEventArray()) {
        if (!control || !ReactsTo(*control, phases)) continue;
        const bool followsPiece =
            control->ReactionPositionType() == ReactionPositionType::Tetrimino;
        // With an empty hand there is no piece whose position could count.
        if (followsPiece && !holdsPiece) continue;
        if (control->Collider()->OverlapPoint(followsPiece ? piece : finger)) return control;
    }
    return nullptr;
}

Ref<GameUIEvent> GameUIEventSelector::SelectGameUIEvent(const IActorController& actor,
                                                        GameUIEvent* current) {
    if (!current) return nullptr;
    const GameUIEventIndex& around = current->GameUIEventIndex();
    const std::pair<GamePadButton, GameUIEvent*> moves[] = {
        {GamePadButton::LEFT, around.left},
        {GamePadButton::UP, around.up},
        {GamePadButton::RIGHT, around.right},
        {GamePadButton::DOWN, around.down},
    };
    // Only the first pushed direction in the table counts: with LEFT and UP pushed together and no
    // left neighbour, the control stays the same even if there is one above.
    for (const auto& [button, neighbour] : moves) {
        if (!actor.IsButtonState(button, GamePadButtonState::PUSH)) continue;
        return neighbour ? neighbour : current;
    }
    return current;
}

}  // namespace Kovra
