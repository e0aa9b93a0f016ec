#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// Holds a part of a scene back until every scene of the set is loaded. A scene root below the core
/// object then sees the containers of the added scenes too, provided that the content leaves the
/// core object inactive, so that the root doesn't wake with its own scene.
class CoreObjectActivator : public Component {
public:
    void Describe(Fields& fields) override;
    void SetActivate(bool active) { _coreObject->SetActive(active); }

protected:
    void Start() override;

private:
    Routine ActivateAfterLoad();

    Ref<SceneObject> _coreObject;
};

}  // namespace Kovra
