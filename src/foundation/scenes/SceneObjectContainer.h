#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

/// Lists the objects that a scene's logic may look up in its `SceneObjectContainerManager`.
class SceneObjectContainer : public Component {
public:
    std::vector<Ref<SceneObject>> SceneObjectList;
    /// These stay inactive until the processor switches them on.
    std::vector<Ref<SceneObject>> AffterActiveSceneObjectList;

    void Describe(Fields& fields) override;
    void Deactivation();

protected:
    void Awake() override { Deactivation(); }
};

}  // namespace Kovra
