/*
 * Lists the fields that graphics share and finds the rectangle on the same object.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/render/assets/Material.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Kovra::Engine {

void Graphic::Describe(Fields& fields) {
    fields("color", Color);
    // The same float that `color` covers, named again after it.
    fields("alpha", Color.a);
    fields("raycastTarget", RaycastTarget);
    fields("material", Material);
}

RectTransform& Graphic::Rectangle() const {
    return RectTransform::Beside(*this);
}

}  // namespace Kovra::Engine
