#pragma once

#include <memory>
#include <vector>

#include "board/cells/Point2D.h"
#include "foundation/events/EventListenerBase.h"

namespace Kovra {

class MovingScoreManager;

/// Sends the score of a side's finished combo flying from where its group lay.
class ComboScoreUIEventLithtener : public EventListenerBase {
public:
    Kovra::PlayerType PlayerType = Kovra::PlayerType::Unknown;

    void Describe(Fields& fields) override;
    bool CanExec(Kovra::PlayerType userType, EventType eventType) override;
    void OnExecute(IEventParam* param) override;
    void PlayMovingScore(Vector3 position, int score) const;

private:
    Ref<MovingScoreManager> _manager;
    Vector3 _offset;
};

/// Praises the player's finished combos by what they scored.
class ComboResultEvaluteEventListener : public PlayerEventListenerBase {
public:
    struct EvalutionInfo {
        /// Each play makes a copy beside it, which has to destroy itself.
        Ref<SceneObject> _evaluteAnimation;
        /// The least score that earns it. The event comes in every frame, mostly with 0.
        int Score = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    bool CanExec(Kovra::PlayerType userType, EventType eventType) override;
    void OnExecute(IEventParam* param) override;

protected:
    void Start() override;

private:
    std::vector<EvalutionInfo> _evaluteList;
};

/// Flies a spark from each cell of a side's finished combo to a circle round its own object, on
/// the game clock. There is a spark for every cell of the board; a cell that finds none free sends
/// none.
class OzonToKovraGaugeEffectEventListener : public PlayerEventListenerBase {
public:
    enum class Step { unactive, playing };

    void Describe(Fields& fields) override;
    bool CanExec(Kovra::PlayerType userType, EventType eventType) override;
    void OnExecute(IEventParam* param) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Launch(ITile& cell);
    /// Hides the particle once it has arrived and rested.
    void Fly(SceneObject& particle, float& restTime, float deltaTime) const;

    std::shared_ptr<Template> _effect;
    Ref<SceneObject> _effectParent;
    /// In units a second.
    float _speed = 20;
    /// Seconds that a particle rests on the circle.
    float _dyingTime = 2;
    float _radius = 0;
    Step _step = Step::unactive;
    /// A particle is in flight while it is shown. The two lists below run beside this one.
    std::vector<Ref<SceneObject>> _effectList;
    std::vector<Point2D> _startPlaceList;
    std::vector<float> _dyingTimeList;
};

}  // namespace Kovra
