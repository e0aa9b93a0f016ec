/*
 * Combines the groups from an object up to the root into one effect.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/core/Fields.h"

namespace Kovra::Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", Alpha);
    fields("interactable", Interactable);
    fields("blocksRaycasts", BlocksRaycasts);
}

// Alphas multiply, while a single group that switches a flag off does so for everything below it.
// Disabled groups are passed over.
CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const CanvasGroup* group = above->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        effect.Alpha *= group->Alpha;
        effect.Interactable &= group->Interactable;
        effect.BlocksRaycasts &= group->BlocksRaycasts;
    }
    return effect;
}

}  // namespace Kovra::Engine
