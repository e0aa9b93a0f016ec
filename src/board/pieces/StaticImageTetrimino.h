#pragma once

#include "board/pieces/TetriminoBase.h"

namespace Kovra {

/// A piece drawn with one image for each cell.
class StaticImageTetrimino : public TetriminoBase {
protected:
    void CreatePiecesImages() override;
    /// Late, so that a turn shows in the frame in which it was made.
    void LateUpdate() override { PlaceImages(); }

private:
    void PlaceImages();
};

}  // namespace Kovra
