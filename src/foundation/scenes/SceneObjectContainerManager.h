#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

/// A scene's registry of the objects that its containers list. Searches see inactive objects too.
class SceneObjectContainerManager {
public:
    virtual ~SceneObjectContainerManager() = default;

    std::vector<Ref<SceneObject>> Objects;
    /// Those of `Objects` that are active only between the processor's set-up and the scene's exit.
    std::vector<Ref<SceneObject>> AffterActivateObjects;

    /// Gathers from the containers that are loaded and active now; later ones are never seen.
    void Initialize();
    virtual void EnableSceneObjects(bool enable);

    /// The `T` of the first object that has one, or null.
    template <class T>
    Ref<T> FindSceneObject() const {
        return FindSceneObjectWithCheckFunc<T>(
            [](SceneObject& object) { return object.GetComponent<T>() != nullptr; });
    }

    /// The `T` of the first object that passes `check(SceneObject&)`; null when that one has none.
    template <class T, class Check>
    Ref<T> FindSceneObjectWithCheckFunc(Check check) const {
        for (const Ref<SceneObject>& object : Objects) {
            if (object && check(*object)) return object->GetComponent<T>();
        }
        return nullptr;
    }
};

}  // namespace Kovra
