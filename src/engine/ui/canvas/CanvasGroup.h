#pragma once

#include "engine/core/Component.h"

namespace Kovra::Engine {

/// Fades its object and everything below it as one, and can take touches away from them.
class CanvasGroup : public Component {
public:
    struct Effect {
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };

    /// Too faint to show, nothing below is drawn or touched.
    float Alpha = 1;
    /// Off, the controls still stop a touch but don't answer it.
    bool Interactable = true;
    /// Off, touches go through.
    bool BlocksRaycasts = true;

    void Describe(Fields& fields) override;

    /// What the groups on an object and above it come to together.
    static Effect EffectOn(const SceneObject& object);
};

}  // namespace Kovra::Engine
