#include "board/view/BoardFrame.h"

#include "board/view/GameFieldUI.h"
#include "engine/core/Fields.h"
#include "engine/render/renderers/SpriteRenderer.h"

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
    const Vector2 size = _field->BoardSize();
    if (std::exchange(_fittedSize, size) == size) return;

    Vector3& corner = _field->PlayFieldParent()->LocalPosition;
    corner = {-size.x / 2, size.y / 2, corner.z};
    for (const Picture& picture : _pictures) picture.Renderer->Size = size + 2 * picture.Margin;
}

}  // namespace Kovra
