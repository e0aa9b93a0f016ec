#pragma once

#include "board/pieces/TetriminoBase.h"

namespace Kovra {

/// A square piece drawn with one image, stretched over its cells. The image is 1 × 1 and hangs
/// from the middle of its top edge.
class ScalebleImageTetrimino : public TetriminoBase {
public:
    virtual void UpdateScale();

protected:
    void CreatePiecesImages() override { AddPieceImage(); }
    void Start() override;
    void LateUpdate() override { UpdateScale(); }
};

}  // namespace Kovra
