/*
 * Ties a container's two object lists to its data and switches off the objects of the second,
 * skipping empty references.
 */
#include "foundation/scenes/SceneObjectContainer.h"

#include "engine/core/Fields.h"

namespace Kovra {

void SceneObjectContainer::Describe(Fields& fields) {
    fields("SceneObjectList", SceneObjectList);
    fields("AffterActiveSceneObjectList", AffterActiveSceneObjectList);
}

void SceneObjectContainer::Deactivation() {
    for (const Ref<SceneObject>& object : AffterActiveSceneObjectList) {
        if (object) object->SetActive(false);
    }
}

}  // namespace Kovra
