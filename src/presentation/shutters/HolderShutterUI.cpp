/*
 * Turns a shutter's open rate into its open flag and its image's fill at every update, through
 * virtual methods that subclasses replace.
 */
#include "presentation/shutters/HolderShutterUI.h"

#include "engine/core/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace Kovra {

void HolderShutterUI::Describe(Fields& fields) {
    fields("_userType", UserType);
    fields("_inverseFillAmount", IsInverseFillAmount);
}

void HolderShutterUI::Start() {
    _image = GetComponent<Engine::Image>();
}

void HolderShutterUI::Update() {
    const float rate = Clamp01(GetShutterOpenRate());
    // A rate above 1 has been clamped, so the exact comparison catches it. This comes before the
    // image check, so a shutter without an image opens too.
    SetIsOpen(rate == 1);
    if (!_image) return;
    _image->SetEnabled(rate < 1);
    _image->FillAmount = IsInverseFillAmount ? 1 - rate : rate;
}

void ControllableShutterUI::Describe(Fields& fields) {
    HolderShutterUI::Describe(fields);
    fields("_isOpen", _isOpen);
}

}  // namespace Kovra
