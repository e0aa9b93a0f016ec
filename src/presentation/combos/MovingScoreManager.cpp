/*
 * Flies a score from a given start to the manager's goal. SetMoveInfo() has to come before Play(),
 * as it resets the elapsed time and works out the duration; after that the score moves itself
 * every frame and ends itself on arrival.
 */
#include "presentation/combos/MovingScoreManager.h"

#include "engine/core/Fields.h"
#include "presentation/numbers/ImmediateNumberUI.h"
#include "presentation/status/PlayState.h"

namespace Kovra {

void MovingScoreUIContorller::Describe(Fields& fields) {
    fields("_scoreUI", _scoreUI);
    fields("_speed", _speed);
    fields("_curve", _curve);
}

void MovingScoreUIContorller::SetMoveInfo(Vector3 start, Vector3 goal, int score) {
    StartWorldPos = start;
    GoalWorldPos = goal;
    _elapsedTime = 0;
    // 300 units at a speed of 100 take 3 seconds. A speed of 0 or less gives a duration of 0, and
    // IsEnd() is true at once.
    _time = _speed > 0 ? glm::distance(start, goal) / _speed : 0;
    _scoreUI->SetNum(score);
    MoveUpdate(0);
}

void MovingScoreUIContorller::Update() {
    // The end is checked before moving, so the score rests at its goal until the next update.
    IsEnd() ? End() : MoveUpdate(PlayState::DeltaTime());
}

void MovingScoreUIContorller::MoveUpdate(float deltaTime) {
    // The clamp keeps a long frame from overshooting the goal.
    _elapsedTime = std::clamp(_elapsedTime + deltaTime, 0.0f, _time);
    const float progress = InverseLerp(0, _time, _elapsedTime);
    const float way = _curve.Keys.empty() ? progress : _curve.Evaluate(progress);
    Object().LocalPosition = Lerp(StartWorldPos, GoalWorldPos, way);
}

void MovingScoreManager::Describe(Fields& fields) {
    CacheResourceManager::Describe(fields);
    fields("_goalPos", _goalPos);
}

void MovingScoreManager::Play(Vector3 startPos, int score) {
    Ref<CacheResourceBase> pooled;
    if (!TryGetCacheResource(pooled)) pooled = CreateResource();
    if (auto* flyer = dynamic_cast<MovingScoreUIContorller*>(pooled.Get())) {
        flyer->SetMoveInfo(startPos, _goalPos, score);
        flyer->Play();
    }
}

}  // namespace Kovra
