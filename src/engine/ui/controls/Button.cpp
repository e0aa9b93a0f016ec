/*
 * Answers a click only while the control is interactable, playing the sound before the listeners
 * run.
 */
#include "engine/ui/controls/Button.h"

#include "engine/core/Fields.h"

namespace Kovra::Engine {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", OnClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    PlaySound();
    OnClick.Invoke();
}

}  // namespace Kovra::Engine
