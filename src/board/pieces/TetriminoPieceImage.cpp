/*
 * Switches three child objects so that the one for the given state is active and the other two are
 * not.
 */
#include "board/pieces/TetriminoPieceImage.h"

#include "engine/core/Fields.h"

namespace Kovra {

void TetriminoPieceImage::Describe(Fields& fields) {
    fields("_stanbyPiece", _stanbyPiece);
    fields("_putReadyPiece", _putReadyPiece);
    fields("_normalPiece", _normalPiece);
}

// Sets all three children on each call, so it needs no memory of the state shown before.
void TetriminoPieceImage::Show(TetriminoState state) {
    _stanbyPiece->SetActive(state == TetriminoState::Standby);
    _putReadyPiece->SetActive(state == TetriminoState::PutReady);
    _normalPiece->SetActive(state == TetriminoState::Normal);
}

}  // namespace Kovra
