/*
 * Merges the lists of the containers it finds into one flat registry, and switches the late
 * objects on or off together.
 */
#include "foundation/scenes/SceneObjectContainerManager.h"

#include "engine/core/World.h"
#include "foundation/scenes/SceneObjectContainer.h"

namespace Kovra {

void SceneObjectContainerManager::Initialize() {
    Objects.clear();
    AffterActivateObjects.clear();
    for (const Ref<SceneObjectContainer>& container : World::FindAll<SceneObjectContainer>()) {
        for (const Ref<SceneObject>& object : container->SceneObjectList) {
            if (object) Objects.push_back(object);
        }
        // Late objects go into both lists, so that searches find them while inactive: 3 plain and
        // 2 late ones give 5 `Objects` and 2 `AffterActivateObjects`.
        for (const Ref<SceneObject>& object : container->AffterActiveSceneObjectList) {
            if (!object) continue;
            Objects.push_back(object);
            AffterActivateObjects.push_back(object);
        }
    }
}

void SceneObjectContainerManager::EnableSceneObjects(bool enable) {
    for (const Ref<SceneObject>& object : AffterActivateObjects) {
        if (object) object->SetActive(enable);
    }
}

}  // namespace Kovra
