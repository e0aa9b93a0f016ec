/*
 * Answers combo and score events with flying scores, praise animations and sparks. Each listener
 * filters twice: `CanExec` by the side and the kind of event, then `OnExecute` by the type and
 * content of the parameter. The first two finish their work within the event. The sparks outlive
 * it: `Start` fills a pool, `OnExecute` launches particles from it, and `Update` moves them until
 * they are hidden and so free again.
 */
#include "presentation/listeners/ComboListeners.h"

#include "board/cells/Tile.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/render/particles/ParticleSystem.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/GamePlayScene.h"
#include "presentation/combos/MovingScoreManager.h"
#include "presentation/effects/AnimatorEffectController.h"
#include "presentation/screen/MainImageDisplayCanvas.h"
#include "presentation/status/PlayState.h"

namespace Kovra {

namespace {

constexpr float FlyingScoreDepth = -30;

/// Null unless the event is the end of a combo.
const ComboEventParam* FinishedCombo(const IEventParam* param) {
    // The cast gives null for a null parameter or one of another type, so callers need no check of
    // their own before this.
    const auto* event = dynamic_cast<const ComboEventParam*>(param);
    return event && event->Type == ComboEventType::Delete ? event : nullptr;
}

}  // namespace

void ComboScoreUIEventLithtener::Describe(Fields& fields) {
    fields("_userType", PlayerType);
    fields("_manager", _manager);
    fields("_offset", _offset);
}

bool ComboScoreUIEventLithtener::CanExec(Kovra::PlayerType userType, EventType eventType) {
    return eventType == EventType::Combo && userType == PlayerType;
}

void ComboScoreUIEventLithtener::OnExecute(IEventParam* param) {
    const ComboEventParam* combo = FinishedCombo(param);
    if (!combo) return;
    GamePlayScene& scene = *Main::Instance()->CurrentGamePlayScene();
    const TileGroupList& groups = scene.GameData()
                                      ->GetTileGroupDataManager(PlayerType)
                                      ->GetTileGroupDatas(TileGroupDataManager::GroupType::Player);
    // The event carries only the group's ID, so the group must still be in the player's list when
    // the event arrives. If it is gone, no score flies.
    const auto group = std::ranges::find(groups, combo->TileGroupID, &TileGroupData::ID);
    if (group == groups.end()) return;

    const Vector3 start = scene.MainImageDisplayCanvas->ConvertGameWorldToCanvasWorldPosition(
        (*group)->UIPosition, FlyingScoreDepth);
    // The offset is added after the conversion, so it is measured in the canvas's world space and
    // not in the board's.
    PlayMovingScore(start + _offset, (*group)->ForecastScore);
}

void ComboScoreUIEventLithtener::PlayMovingScore(Vector3 position, int score) const {
    _manager->Play(position, score);
}

void ComboResultEvaluteEventListener::EvalutionInfo::Describe(Fields& fields) {
    fields("_evaluteAnimation", _evaluteAnimation);
    fields("Score", Score);
}

void ComboResultEvaluteEventListener::Describe(Fields& fields) {
    PlayerEventListenerBase::Describe(fields);
    fields("_evaluteList", _evaluteList);
}

void ComboResultEvaluteEventListener::Start() {
    PlayerEventListenerBase::Start();
    // Highest threshold first, because `OnExecute` takes the first one that the score reaches. In
    // ascending order the lowest rating would win nearly every time.
    std::ranges::sort(_evaluteList, std::greater(), &EvalutionInfo::Score);
}

bool ComboResultEvaluteEventListener::CanExec(Kovra::PlayerType userType, EventType eventType) {
    return eventType == EventType::Score && userType == Kovra::PlayerType::I;
}

void ComboResultEvaluteEventListener::OnExecute(IEventParam* param) {
    const auto* event = dynamic_cast<ScoreEventParam*>(param);
    if (!event) return;
    // With thresholds of 1000, 500 and 100, a score of 600 earns the 500 rating and a score of 50
    // earns none. A threshold of 0 would be earned by every event with a score of 0.
    const auto earned = std::ranges::find_if(
        _evaluteList, [&](const EvalutionInfo& rating) { return rating.Score <= event->Score; });
    if (earned == _evaluteList.end()) return;

    SceneObject& original = *earned->_evaluteAnimation;
    const Ref<SceneObject> copy = Instantiate(original, original.Parent());
    if (const auto effect = copy->GetComponent<AnimatorEffectController>()) effect->Play();
}

void OzonToKovraGaugeEffectEventListener::Describe(Fields& fields) {
    PlayerEventListenerBase::Describe(fields);
    fields("_effect", _effect);
    fields("_effectParent", _effectParent);
    fields("_speed", _speed);
    fields("_dyingTime", _dyingTime);
    fields("_radius", _radius);
}

void OzonToKovraGaugeEffectEventListener::Start() {
    PlayerEventListenerBase::Start();
    const BaseGameData* game = CurrentGame::Data();
    // Without a game the lists stay empty, and `Launch` then finds no free particle and does
    // nothing.
    if (!game) return;
    const Vector2 size = game->GetStageSize();
    // One slot per cell: a stage of 8 by 20 gives 160. The three lists need equal sizes, because
    // one slot number indexes them all.
    _effectList.resize(static_cast<size_t>(size.x * size.y));
    _startPlaceList.resize(_effectList.size());
    _dyingTimeList.resize(_effectList.size());
    for (Ref<SceneObject>& particle : _effectList) {
        particle = Instantiate(_effect, _effectParent);
        particle->SetActive(false);
    }
}

bool OzonToKovraGaugeEffectEventListener::CanExec(Kovra::PlayerType userType, EventType eventType) {
    return eventType == EventType::Combo && userType == PlayerType;
}

void OzonToKovraGaugeEffectEventListener::OnExecute(IEventParam* param) {
    const ComboEventParam* combo = FinishedCombo(param);
    if (!combo) return;
    for (ITile* cell : combo->TileList) Launch(*cell);
}

void OzonToKovraGaugeEffectEventListener::Launch(ITile& cell) {
    const auto free = std::ranges::find_if(
        _effectList, [](const Ref<SceneObject>& particle) { return !particle->IsActiveSelf(); });
    if (free == _effectList.end()) return;
    const auto slot = free - _effectList.begin();
    _startPlaceList[slot] = cell.Index();
    // The slot may have been used before. With the old rest time left in it, the spark would
    // vanish as soon as it arrived.
    _dyingTimeList[slot] = 0;

    SceneObject& particle = **free;
    const Vector2 start = cell.AsTile()->Object().Position();
    // Placed before it is shown, so that it doesn't appear where its last flight ended. The depth
    // comes from the effect parent and stays the same in flight.
    particle.SetPosition(Vector3(start, _effectParent->Position().z));
    particle.SetActive(true);
    if (const auto system = particle.GetComponent<ParticleSystem>()) system->Play();
    // Wakes `Update`, which otherwise returns at once.
    _step = Step::playing;
}

void OzonToKovraGaugeEffectEventListener::Update() {
    if (_step != Step::playing) return;
    // Assumes that nothing is in flight until the loop meets a shown particle. One that is hidden
    // in this pass still counts, so the next pass is the one that finds none and goes idle.
    _step = Step::unactive;
    const float deltaTime = PlayState::DeltaTime();
    for (size_t i = 0; i < _effectList.size(); ++i) {
        if (!_effectList[i]->IsActiveSelf()) continue;
        Fly(*_effectList[i], _dyingTimeList[i], deltaTime);
        _step = Step::playing;
    }
}

void OzonToKovraGaugeEffectEventListener::Fly(SceneObject& particle, float& restTime,
                                              float deltaTime) const {
    const Vector3 position = particle.Position();
    const Vector2 toGauge = Object().Position() - position;
    const float distance = glm::length(toGauge);
    // At the very centre there is no direction to normalise, so the particle leaves straight up
    // instead of dividing by zero.
    const Vector2 heading = distance > 0 ? toGauge / distance : Vector2(0, 1);
    // Signed distance to the circle: negative inside it, which makes the particle move outwards.
    const float left = distance - _radius;
    const float stride = deltaTime * _speed;
    // The clamp stops the last step on the circle instead of past it. At speed 20 and 0.05 seconds
    // a stride is 1, so with 4.4 to go the particle takes four full steps and then one of 0.4.
    particle.SetPosition(position + Vector3(heading * std::clamp(left, -stride, stride), 0));

    if (std::abs(left) > stride) return;
    // Tested before this frame's time is added, so the particle is hidden on the first update that
    // begins with the full rest behind it.
    if (restTime >= _dyingTime) particle.SetActive(false);
    restTime += deltaTime;
}

}  // namespace Kovra
