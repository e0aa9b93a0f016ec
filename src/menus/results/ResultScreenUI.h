#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kovra {

/// Dresses a result screen for a game won or lost, and lets its button move on.
class ResultScreenUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// To the named scene, or on a tour to its next stage.
    void LoadNextScene(const std::string& sceneName);

protected:
    void Start() override;

private:
    /// Both are off until one of them is chosen.
    Ref<SceneObject> _clearObject;
    Ref<SceneObject> _failObject;
};

}  // namespace Kovra
