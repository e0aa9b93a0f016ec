/*
 * Binds the content fields of the factory lines and sets the attack level on a piece: a plain line
 * gives its configured level, an item line a fixed one.
 */
#include "board/pieces/TetriminoFactoryLine.h"

#include "board/pieces/TetriminoBase.h"
#include "engine/core/Fields.h"

namespace Kovra {

void TetriminoFactoryLineBase::Describe(Fields& fields) {
    fields("_tetrimino", _tetrimino);
}

void TetriminoFactoryLine::Describe(Fields& fields) {
    // The original piece is private to the base, so this call is what binds it.
    TetriminoFactoryLineBase::Describe(fields);
    fields("_attackLevel", _attackLevel);
}

void TetriminoFactoryLine::Finalize(TetriminoBase& tetrimino) {
    tetrimino.AttackLevel = _attackLevel;
}

void ItemTetriminoFactoryLine::Describe(Fields& fields) {
    TetriminoFactoryLineBase::Describe(fields);
    fields("_itemType", _itemType);
}

void ItemTetriminoFactoryLine::Finalize(TetriminoBase& tetrimino) {
    // The item type plays no part here.
    tetrimino.AttackLevel = AttackLevelType::Strong;
}

}  // namespace Kovra
