/*
 * Supplies the offset and scale that a holder applies to what rests in it, a piece's offset being
 * picked by its current direction.
 */
#include "board/holders/HolderOffseter.h"

#include "board/pieces/TetriminoBase.h"
#include "engine/core/Fields.h"

namespace Kovra {

void HolderOffseter::Describe(Fields& fields) {
    fields("_offset", _offset);
}

void TetriminoHolderOffseter::RotateOffset::Describe(Fields& fields) {
    fields("Offset", Offset);
}

void TetriminoHolderOffseter::Describe(Fields& fields) {
    HolderOffseter::Describe(fields);
    fields("_rotateOffsetArray", _rotateOffsetArray);
}

void TetriminoHolderOffseter::Start() {
    _ownerTetriminoBase = GetComponent<TetriminoBase>();
}

Vector3 TetriminoHolderOffseter::Offset() const {
    const size_t index =
        _ownerTetriminoBase ? static_cast<size_t>(_ownerTetriminoBase->CurrentDirection()) : 0;
    // A direction without an entry gives no shift: with the single default entry, index 0 uses it
    // and index 1 gives zero. Without a piece, entry 0 serves.
    return index < _rotateOffsetArray.size() ? _rotateOffsetArray[index].Offset : Vector3(0);
}

void HolderScaller::Describe(Fields& fields) {
    fields("_scale", _scale);
}

}  // namespace Kovra
