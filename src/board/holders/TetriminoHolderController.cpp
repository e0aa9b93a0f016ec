/*
 * Keeps a slot stocked with pieces and moves each between the holder and the hand. A resting piece
 * is in the holder; locking moves it to TetriminoBase and leaves the holder empty. Unlocking
 * either rests the same piece again or destroys it and rests a new one. Both ways end in Rest,
 * which clears TetriminoBase, so a piece is not in both places afterwards.
 */
#include "board/holders/TetriminoHolderController.h"

#include "actors/players/ActorPlayer.h"
#include "board/holders/HolderOffseter.h"
#include "board/holders/HolderStateObserver.h"
#include "board/holders/TetriminoHolder.h"
#include "board/pieces/TetriminoBase.h"
#include "board/pieces/TetriminoFactory.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"

namespace Kovra {

void TetriminoHolderController::Describe(Fields& fields) {
    HolderController::Describe(fields);
    fields("_tetriminoFactory", _tetriminoFactory);
}

void TetriminoHolderController::Start() {
    HolderController::Start();
    _tetriminoFactory->UserType = UserType;
    _tetriminoFactory->InitializeIndexCreator();
}

void TetriminoHolderController::UpdateFromManager() {
    // The holder is empty while its piece is in the hand too; IsAvailable is false then, which
    // prevents a second piece.
    if (IsAvailable() && !RestingTetrimino()) Rest(CreateTetrimino());
}

Ref<TetriminoBase> TetriminoHolderController::CreateTetrimino() {
    return _tetriminoFactory->CreateRandomTetrimino();
}

Ref<TetriminoHolder> TetriminoHolderController::TetriminoHolder() const {
    return Holder().As<Kovra::TetriminoHolder>();
}

Ref<TetriminoBase> TetriminoHolderController::RestingTetrimino() const {
    const auto holder = TetriminoHolder();
    return holder ? holder->Tetrimino() : nullptr;
}

void TetriminoHolderController::RotateTetrimino(bool rotateLeft) {
    if (const auto holder = TetriminoHolder()) holder->RotateTetrmino(rotateLeft);
}

void TetriminoHolderController::SetTetriminoFromType(PieceData::TetriminoType type) {
    const auto piece = RestingTetrimino();
    if (!piece) return;
    piece->SetPieceDataFromType(type);

    // The old shape's offsets would push the new one over the slot's rim.
    const auto original = _tetriminoFactory->FindOriginal(type);
    const auto offsets = original ? original->GetComponent<TetriminoHolderOffseter>() : nullptr;
    // Without an offseter on both the piece and the original, the piece keeps the offsets it had.
    // The holder reads them at every update, so copied ones need no further call.
    const auto offseter = piece->GetComponent<TetriminoHolderOffseter>();
    if (offseter && offsets) offseter->CopyOffsets(*offsets);
}

// The copy becomes a child of the slot but isn't recorded here; CreateWithAddBuffEffect also
// passes it to AddBuffEffect.
Ref<SceneObject> TetriminoHolderController::CreateBuffEffect(
    const std::shared_ptr<Template>& effect) {
    const Ref<SceneObject> copy = Instantiate(effect, &Object());
    copy->SetActive(true);
    return copy;
}

Ref<SceneObject> TetriminoHolderController::CreateWithAddBuffEffect(
    const std::shared_ptr<Template>& effect) {
    const Ref<SceneObject> copy = CreateBuffEffect(effect);
    AddBuffEffect(copy);
    return copy;
}

void TetriminoHolderController::ClearBuffEffect() {
    for (const Ref<SceneObject>& effect : _buffEffect) {
        // Switched off first, so that the effect is hidden whenever Destroy takes hold.
        if (effect) effect->SetActive(false);
        Destroy(effect);
    }
    _buffEffect.clear();
}

bool TetriminoHolderController::_Lock() {
    // Read before the holder is emptied, because RestingTetrimino finds the piece through the
    // holder.
    TetriminoBase = RestingTetrimino();
    Holder()->SetHoldObject({});
    return true;
}

void TetriminoHolderController::_UnLock() {
    // After a cancel the same piece goes back with its buffs and effects untouched. Any other
    // state counts as used.
    if (LockOwner()->ActionState == ActionState::Cancel) return Rest(TetriminoBase);

    ClearBuffEffect();
    if (TetriminoBase) TetriminoBase->StatusBuffList.clear();
    DestroyHandedOutTetrimino();
    // Refilled now and not at the next update, so that receivers of the notice find the new piece.
    // The slot still counts as locked while they run, since UnLock clears the flag afterwards.
    Rest(CreateTetrimino());
    HolderStateNortify(HolderStateNortifyType::USE_CONTENTS);
}

// Null empties the holder.
void TetriminoHolderController::Rest(Kovra::TetriminoBase* tetrimino) {
    TetriminoHolder()->SetTetrimino(tetrimino);
    if (tetrimino) tetrimino->SetState(TetriminoState::Standby);
    TetriminoBase = nullptr;
}

void TetriminoHolderController::DestroyHandedOutTetrimino() {
    // Has to come first, since Rest clears TetriminoBase and the piece would then be out of reach.
    _tetriminoFactory->DestoryTetrimino(TetriminoBase);
    Rest(nullptr);
}

}  // namespace Kovra
