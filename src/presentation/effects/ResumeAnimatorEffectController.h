#pragma once

#include "presentation/effects/AnimatorEffectController.h"

namespace Kovra {

/// The count that leads back into a game after the application returns from the background.
class ResumeAnimatorEffectController : public Component {
public:
    /// Without one there is no count.
    Ref<Kovra::AnimatorEffectController> AnimatorEffectController;

    void Describe(Fields& fields) override;

    void Play();
    void Stop();
    bool IsPlay() const { return AnimatorEffectController && AnimatorEffectController->IsPlay(); }
};

}  // namespace Kovra
