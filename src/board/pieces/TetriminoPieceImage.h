#pragma once

#include "board/pieces/TetriminoState.h"
#include "engine/core/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Kovra {

/// The picture of one cell of a piece, or of a whole stretched piece: three children, of which
/// the one for the piece's state is shown.
class TetriminoPieceImage : public Component, public IRaycastFilter {
public:
    void Describe(Fields& fields) override;
    /// Pieces never stop a touch.
    bool IsRaycastLocationValid(Vector2, const Camera*) const override { return false; }

    void Show(TetriminoState state);

private:
    Ref<SceneObject> _stanbyPiece;
    Ref<SceneObject> _putReadyPiece;
    Ref<SceneObject> _normalPiece;
};

}  // namespace Kovra
