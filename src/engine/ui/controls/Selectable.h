#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/events/EventSystem.h"

namespace Kovra::Engine {

class Graphic;

/// Base of the controls. It stops touches in its object's rectangle and shows on its target
/// graphic whether it is pressed or can't be used.
class Selectable : public Component, public IPointerHandler {
public:
    enum class TransitionType { None, TintAndScale };

    bool Interactable = true;
    TransitionType Transition = TransitionType::TintAndScale;
    Ref<Graphic> TargetGraphic;
    Color PressedTint{0.88f, 0.88f, 0.92f, 1};
    Color DisabledTint{0.55f, 0.58f, 0.7f, 0.75f};
    /// The scale of the target graphic's object under the finger; 1 leaves its scale alone.
    float PressedScale = 1;
    /// Resource path of the sound for a use; empty for none.
    std::string Sound;

    void Describe(Fields& fields) override;

    /// `Interactable`, and allowed by every group above.
    bool IsInteractable() const;
    /// Throws when the object has no rectangle.
    RectTransform& Rectangle() const;

    virtual ControlKind Kind() const = 0;
    /// What the control reads: by default the first text in it.
    virtual std::string Caption() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

    void PlaySound() const;

private:
    void ShowState();

    bool _isPressed = false;
    /// 0 at rest and 1 fully pressed; it swings a little past both.
    float _give = 0;
    float _giveSpeed = 0;
};

}  // namespace Kovra::Engine
