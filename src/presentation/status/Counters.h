#pragma once

#include "presentation/numbers/NumberImageUI.h"

namespace Kovra {

class AnimatorEffectController;
class EnemyManager;

/// The ozone cells that a single-play stage still needs.
class CountDownOzonUI : public NumberImageUI {
protected:
    void UIUpdate() override;
};

/// The live Zevirs; nothing while there are none.
class ZevirCountUI : public NumberImageUI {
protected:
    void UIUpdate() override;

private:
    Ref<EnemyManager> _enemyManager;
};

/// The level of an endless game.
class LevelCounterUI : public NumberImageUI {
public:
    void Describe(Fields& fields) override;

protected:
    void UIUpdate() override;

private:
    /// Optional; plays with each new level.
    Ref<AnimatorEffectController> _riseEffect;
};

/// The whole seconds left of the game.
class TimerUI : public NumberImageUI {
protected:
    void UIUpdate() override;
};

/// A timer without digits: it switches on an object when the game starts, one while time is short
/// and one when the game is over. Each is optional.
class DirectionTimerUI : public TimerUI {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void UIUpdate() override;

private:
    Ref<SceneObject> _gameStartEffectObject;
    Ref<SceneObject> _timeWarningEffectObject;
    Ref<SceneObject> _gameEndEffectObject;
    float _startTimeWarningRemindTime = 20;
};

}  // namespace Kovra
