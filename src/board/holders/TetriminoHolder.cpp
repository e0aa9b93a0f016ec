/*
 * Keeps the resting piece at the holder's place and size by rewriting its position and scale each
 * frame, and at once when it is set or turned.
 */
#include "board/holders/TetriminoHolder.h"

#include "board/pieces/TetriminoBase.h"
#include "engine/core/Fields.h"

namespace Kovra {

void TetriminoHolder::Describe(Fields& fields) {
    HolderBase::Describe(fields);
    fields("_thumbnailSize", _thumbnailSize);
}

Ref<TetriminoBase> TetriminoHolder::Tetrimino() const {
    const auto* component = std::get_if<Ref<Component>>(&HoldObject());
    return component ? component->As<TetriminoBase>() : nullptr;
}

void TetriminoHolder::SetTetrimino(TetriminoBase* tetrimino) {
    SetHoldObject(tetrimino ? Content(Ref<Component>(tetrimino)) : Content());
    UpdateTetriminoTransform();
}

bool TetriminoHolder::RotateTetrmino(bool rotateLeft) {
    const Ref<TetriminoBase> tetrimino = Tetrimino();
    if (!tetrimino) return false;
    tetrimino->Rotate(rotateLeft);
    // Each direction can have its own offset, so the turned piece is placed anew without waiting
    // for the next frame.
    UpdateTetriminoTransform();
    return true;
}

void TetriminoHolder::UpdateTetriminoTransform() {
    const Ref<TetriminoBase> tetrimino = Tetrimino();
    if (!tetrimino) return;
    SceneObject& piece = tetrimino->Object();
    const Vector2 place = Object().Position() + HolderObjectOffset();
    // Only x and y come from the holder; the piece keeps its own z.
    piece.SetPosition(Vector3(place, piece.Position().z));
    // With the default thumbnail of 0.5, a holder scale of 1 and a scaler of 1.2 give 0.6; without
    // a scaler the result is 0.5.
    piece.LocalScale = Vector3(_thumbnailSize * HolderObjectOffsetSize(), 1);
}

void ItemTetriminoHolder::Describe(Fields& fields) {
    TetriminoHolder::Describe(fields);
    fields("_itemType", _itemType);
}

}  // namespace Kovra
