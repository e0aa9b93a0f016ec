/*
 * Writes the current count into the text every frame, then sizes the text to what it measures and
 * the plate behind it to 1.2 times that.
 */
#include "presentation/badges/CountBadgeUI.h"

#include "engine/core/Fields.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Kovra {
namespace {

constexpr float PlateScale = 1.2f;

}  // namespace

void CountBadgeUI::Describe(Fields& fields) {
    fields("_text", _text);
}

void CountBadgeUI::Start() {
    _image = GetComponent<Image>();
    _text->Format.Alignment = TextAlignment::Center;
}

void CountBadgeUI::Update() {
    // Must precede the measuring, or the plate would fit the previous count.
    _text->Value = std::to_string(GetCount());
    const Vector2 size = _text->PreferredSize();
    _text->Rectangle().SetSize(size);
    _image->Rectangle().SetSize(size * PlateScale);
}

}  // namespace Kovra
