/*
 * Small, independent helpers that tie controls to images, texts and other objects. The toggle's
 * images follow its change event, snapping runs on pointer down and at the end of a drag, and the
 * slider's text and the shared tint are written afresh every frame.
 */
#include "presentation/controls/ControlAddOns.h"

#include "engine/core/Fields.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Kovra {

void ToggleImage::Describe(Fields& fields) {
    fields("_toggle", _toggle);
    fields("_onImage", _onImage);
    fields("_offImage", _offImage);
}

void ToggleImage::Start() {
    _toggle->OnValueChanged.AddListener(this, [this](bool isOn) {
        _onImage->Object().SetActive(isOn);
        _offImage->Object().SetActive(!isOn);
    });
}

void SnapSlider::Describe(Fields& fields) {
    fields("_slider", _slider);
    fields("_snapPosition", _snapPosition);
    fields("_vacuumPercent", _vacuumPercent);
}

void SnapSlider::Vaccum() {
    const float range = _slider->MaxValue - _slider->MinValue;
    for (const float point : _snapPosition) {
        // On a slider from 0 to 50, a point at 50 lies at 25, and a _vacuumPercent of 10 reaches 5
        // to either side, edges included, so 21 jumps to 25. The value is read again for each
        // point, so where reaches overlap a later point can pull it further.
        const float target = _slider->MinValue + point * range / 100;
        if (std::abs(_slider->Value() - target) <= _vacuumPercent * range / 100)
            _slider->SetValue(target);
    }
}

void SliderText::Describe(Fields& fields) {
    fields("_slider", _slider);
    fields("_text", _text);
    fields("_formatText", _formatText);
}

void SliderText::Update() {
    // The pattern is known only at run time, hence fmt::runtime; a malformed one makes fmt throw.
    const std::string_view format = _formatText.empty() ? "{}" : std::string_view(_formatText);
    _text->Value = fmt::format(fmt::runtime(format), _slider->Value());
}

void ColorGroup::Describe(Fields& fields) {
    fields("_ownerCanvasRenderer", _ownerCanvasRenderer);
    fields("_childCanvasRenderers", _childCanvasRenderers);
}

void ColorGroup::Update() {
    // A tint set directly on a child lasts only until this copy.
    for (const auto& child : _childCanvasRenderers) child->Tint = _ownerCanvasRenderer->Tint;
}

void CloseButtonUI::Describe(Fields& fields) {
    fields("_destroyTargetList", _destroyTargetList);
    fields.Method("DestroySceneObjects", this, &CloseButtonUI::DestroySceneObjects);
}

void CloseButtonUI::DestroySceneObjects() {
    for (const auto& target : _destroyTargetList) Destroy(target);
}

}  // namespace Kovra
