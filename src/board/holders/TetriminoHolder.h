#pragma once

#include "board/holders/HolderBase.h"
#include "board/pieces/ItemType.h"

namespace Kovra {

class TetriminoBase;

/// Shows a resting piece, small, at the holder's own place.
class TetriminoHolder : public HolderBase {
public:
    void Describe(Fields& fields) override;

    Ref<TetriminoBase> Tetrimino() const;
    void SetTetrimino(TetriminoBase* tetrimino);
    /// False when there is no piece to turn.
    bool RotateTetrmino(bool rotateLeft);

    virtual void UpdateTetriminoTransform();

protected:
    void Update() override { UpdateTetriminoTransform(); }

private:
    /// The size of one cell of a resting piece.
    Vector2 _thumbnailSize{0.5f};
};

/// The holder of an item's piece.
class ItemTetriminoHolder : public TetriminoHolder {
public:
    void Describe(Fields& fields) override;

    Kovra::ItemType ItemType() const { return _itemType; }

private:
    Kovra::ItemType _itemType = Kovra::ItemType::Square1x1;
};

}  // namespace Kovra
