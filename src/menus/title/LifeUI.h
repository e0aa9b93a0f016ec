#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

/// A row of hearts that follows the saved lives, and the countdown to the next one.
class LifeUI : public Component {
public:
    void Describe(Fields& fields) override;

    void ActiveRecoveryTimeUI(bool active);
    void SetRemaningTime(std::string text);
    void UpdateLifeImage(int lifeCount);

protected:
    void Start() override;
    void Update() override;

private:
    /// One heart, with its image as a child. Its pivot places it along the row.
    Ref<SceneObject> _lifeContainer;
    std::shared_ptr<Sprite> _life;
    std::shared_ptr<Sprite> _noLife;
    Ref<SceneObject> _recoveryTimeParent;
    Ref<Text> _remaningTimeText;

    int _maxCount = 5;
    std::vector<Ref<SceneObject>> _lifeContainers;
    int _prevCount = 0;
};

}  // namespace Kovra
