/*
 * Fits the frame to the board that GameFieldUI has built, once for each change of the board's
 * size.
 */
#include "board/view/BoardFrame.h"

#include "board/view/GameFieldUI.h"
#include "engine/core/Fields.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "presentation/screen/GameFieldSizeManager.h"

namespace Kovra {

void BoardFrame::Picture::Describe(Fields& fields) {
    fields("renderer", Renderer);
    fields("margin", Margin);
}

void BoardFrame::Describe(Fields& fields) {
    fields("_field", _field);
    fields("_pictures", _pictures);
}

void BoardFrame::LateUpdate() {
    const Vector2 builtSize = _field->BoardSize();
    // Before the first build both sizes are zero, so this also returns ahead of the division by
    // the height.
    if (std::exchange(_fittedSize, builtSize) == builtSize) return;

    // The builder fills the area's width, so only the height can be too much.
    const float areaHeight = GameFieldSizeManager::Instance()->GameFieldSize().y;
    // An 8 by 16 board in an area 10 high gets scale 0.625 and is shown 5 by 10; a lower board
    // keeps scale 1.
    const float scale = std::min(1.0f, areaHeight / builtSize.y);
    const Vector2 size = builtSize * scale;

    SceneObject& cells = *_field->PlayFieldParent();
    cells.LocalScale = {scale, scale, 1};
    // The cells hang right and down from their parent's origin, so half the size left and up
    // centres them: (-2.5, 5) for 5 by 10.
    cells.LocalPosition = {-size.x / 2, size.y / 2, cells.LocalPosition.z};
    for (const Picture& picture : _pictures) picture.Renderer->Size = size + 2 * picture.Margin;
}

}  // namespace Kovra
