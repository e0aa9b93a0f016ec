/*
 * Passes Play and Stop on to an optional effect controller; with none set both do nothing.
 */
#include "presentation/effects/ResumeAnimatorEffectController.h"

#include "engine/core/Fields.h"

namespace Kovra {

void ResumeAnimatorEffectController::Describe(Fields& fields) {
    fields("_animatorEffectController", AnimatorEffectController);
}

void ResumeAnimatorEffectController::Play() {
    // The default arguments restart the animator's current state from its beginning.
    if (AnimatorEffectController) AnimatorEffectController->Play();
}

void ResumeAnimatorEffectController::Stop() {
    if (AnimatorEffectController) AnimatorEffectController->Stop();
}

}  // namespace Kovra
