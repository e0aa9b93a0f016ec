#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "presentation/sound/SoundManager.h"

namespace Kovra {

/// A row of hearts that follows the saved lives, and the countdown to the next one. A heart that
/// fills shows itself again, so that it plays its entrance, with the gain's sound.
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
    std::optional<SoundManager::SERequestItem> _gainSound;

    int _maxCount = 5;
    std::vector<Ref<SceneObject>> _lifeContainers;
    int _prevCount = 0;
};

}  // namespace Kovra
