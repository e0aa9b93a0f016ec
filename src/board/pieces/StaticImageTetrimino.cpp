/*
 * Pairs image i with cell i and moves the images whenever the cells change, negating y because
 * cells count downwards; each image keeps its own depth.
 */
#include "board/pieces/StaticImageTetrimino.h"

#include "board/pieces/TetriminoPieceImage.h"

namespace Kovra {

void StaticImageTetrimino::CreatePiecesImages() {
    for (size_t i = 0; i < PiecesRef().size(); ++i) AddPieceImage();
    AddCenterPivotImage();
    PlaceImages();
}

void StaticImageTetrimino::PlaceImages() {
    const auto cells = PiecesRef();
    // Replaced geometry may have another number of cells than there are images.
    for (size_t i = 0; i < std::min(cells.size(), _pieceImages.size()); ++i) {
        Vector3& position = _pieceImages[i]->Object().LocalPosition;
        position = Vector3(cells[i].X, -cells[i].Y, position.z);
    }
}

}  // namespace Kovra
