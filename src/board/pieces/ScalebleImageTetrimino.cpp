#include "board/pieces/ScalebleImageTetrimino.h"

#include "board/pieces/TetriminoPieceImage.h"

namespace Kovra {

void ScalebleImageTetrimino::Start() {
    TetriminoBase::Start();
    UpdateScale();
}

void ScalebleImageTetrimino::UpdateScale() {
    if (_pieceImages.empty()) return;
    // An even square has one more column left of its base cell; in a slot it stays centred.
    const bool isShifted = State() != TetriminoState::Standby && Size.X % 2 == 0;
    const float top = static_cast<float>(Size.Y) - (IsInverse ? 2.5f : 0.5f);

    SceneObject& image = _pieceImages.front()->Object();
    image.LocalPosition = {isShifted ? -0.5f : 0.0f, top, 0};
    image.LocalScale = Vector3(Size.X, Size.Y, 1);
}

}  // namespace Kovra
