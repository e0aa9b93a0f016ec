#pragma once

#include "engine/core/Curve.h"
#include "foundation/resources/CacheResourceBase.h"
#include "foundation/resources/CacheResourceManager.h"

namespace Kovra {

class ImmediateNumberUI;

/// A score in flight, on the game clock. The farther it has to go, the longer it takes.
class MovingScoreUIContorller : public CacheResourceBase {
public:
    void Describe(Fields& fields) override;

    void SetMoveInfo(Vector3 start, Vector3 goal, int score);
    void MoveUpdate(float deltaTime);
    bool IsEnd() const override { return _elapsedTime >= _time; }

    Vector3 StartWorldPos;
    Vector3 GoalWorldPos;

protected:
    void Update() override;

private:
    Ref<ImmediateNumberUI> _scoreUI;
    /// Units a second.
    float _speed = 100;
    Curve _curve = Curve::EaseInOut(0, 0, 1, 1);
    float _elapsedTime = 0;
    float _time = 0;
};

/// Sends pooled scores flying to one point.
class MovingScoreManager : public CacheResourceManager {
public:
    void Describe(Fields& fields) override;
    void Play(Vector3 startPos, int score);

private:
    Vector3 _goalPos{1};
};

}  // namespace Kovra
