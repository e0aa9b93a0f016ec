#pragma once

#include "board/pieces/AttackLevelType.h"
#include "board/pieces/ItemType.h"
#include "engine/core/Component.h"

namespace Kovra {

class TetriminoBase;

/// One kind of piece that a factory can make: an inactive original, and a last touch for copies.
class TetriminoFactoryLineBase : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<TetriminoBase> Tetrimino() const { return _tetrimino; }
    virtual void Finalize(TetriminoBase& /*tetrimino*/) {}

private:
    Ref<TetriminoBase> _tetrimino;
};

/// A line whose pieces have a set attack level.
class TetriminoFactoryLine : public TetriminoFactoryLineBase {
public:
    void Describe(Fields& fields) override;
    void Finalize(TetriminoBase& tetrimino) override;

private:
    AttackLevelType _attackLevel = AttackLevelType::Normal;
};

/// The line of one item's piece. It is always strong, so that it can be dropped anywhere.
class ItemTetriminoFactoryLine : public TetriminoFactoryLineBase {
public:
    void Describe(Fields& fields) override;
    void Finalize(TetriminoBase& tetrimino) override;

    Kovra::ItemType ItemType() const { return _itemType; }

private:
    Kovra::ItemType _itemType = Kovra::ItemType::Square1x1;
};

}  // namespace Kovra
