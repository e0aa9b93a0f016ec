/*
 * These widgets pull one number out of the running game at each update, put it into _currentNumber
 * and leave the drawing to the base class. When the game is of another kind, or its clock or enemy
 * manager isn't there, the number keeps its last value and the base update still runs.
 * DirectionTimerUI is the exception: it never calls the base update and switches scene objects
 * instead.
 */
#include "presentation/status/Counters.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/Zevir.h"
#include "board/game/CurrentGame.h"
#include "board/game/EndlessPlayGameData.h"
#include "board/game/SinglePlayGameData.h"
#include "engine/core/Fields.h"
#include "modes/core/GameProcessorBase.h"
#include "presentation/effects/AnimatorEffectController.h"
#include "presentation/status/PlayState.h"

namespace Kovra {
namespace {

// The effect objects are optional, so a null one is passed over here and the callers needn't ask.
void Show(SceneObject* effect, bool isShown) {
    if (effect) effect->SetActive(isShown);
}

}  // namespace

void CountDownOzonUI::UIUpdate() {
    if (const auto* game = dynamic_cast<SinglePlayGameData*>(CurrentGame::Data())) {
        // A stage may put its line anywhere, so the gap is taken wide.
        const std::int64_t left =
            std::int64_t{game->GetGameClearOzonCount()} - game->GetOzonCount();
        // With a goal of 100 and 30 cells held this gives 70; past the goal it goes negative. A
        // goal of -2147483648 with 1 cell would give -2147483649, which no int holds, so it is
        // clamped to -2147483648.
        _currentNumber = static_cast<int>(std::clamp<std::int64_t>(
            left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    NumberImageUI::UIUpdate();
}

void ZevirCountUI::UIUpdate() {
    // The search is repeated at each update until it finds a manager, and the result is kept from
    // then on.
    if (!_enemyManager) _enemyManager = PlayState::FindListed<EnemyManager>();
    if (_enemyManager && !_countPositions.empty()) {
        // At 0 the front layout is switched off, from 1 to 9 on. From 10 on this method leaves it
        // alone.
        _currentNumber = _enemyManager->GetAliveEnemyCount<Zevir>();
        // Under a longer number the first layout has to stay hidden.
        if (_currentNumber < 10) _countPositions.front()->SetActive(_currentNumber > 0);
    }
    NumberImageUI::UIUpdate();
}

void LevelCounterUI::Describe(Fields& fields) {
    NumberImageUI::Describe(fields);
    fields("_riseEffect", _riseEffect);
}

void LevelCounterUI::UIUpdate() {
    if (const auto* game = dynamic_cast<EndlessPlayGameData*>(CurrentGame::Data())) {
        // A step from 1 to 2 plays the effect; an unchanged or falling level doesn't.
        _currentNumber = game->StageLevel;
        // The first level arrives as a change from 0, which is no rise.
        if (_riseEffect && _preNumber > 0 && _currentNumber > _preNumber) _riseEffect->Play();
    }
    NumberImageUI::UIUpdate();
}

void TimerUI::UIUpdate() {
    if (const GameTimer* clock = CurrentGame::Clock()) {
        _currentNumber = clock->RemainingSeconds();
    }
    NumberImageUI::UIUpdate();
}

void DirectionTimerUI::Describe(Fields& fields) {
    TimerUI::Describe(fields);
    fields("_gameStartEffectObject", _gameStartEffectObject);
    fields("_timeWarningEffectObject", _timeWarningEffectObject);
    fields("_gameEndEffectObject", _gameEndEffectObject);
    fields("_startTimeWarningRemindTime", _startTimeWarningRemindTime);
}

// All three objects begin hidden, even if the scene was saved with one of them on.
void DirectionTimerUI::Start() {
    Show(_gameStartEffectObject, false);
    Show(_timeWarningEffectObject, false);
    Show(_gameEndEffectObject, false);
    TimerUI::Start();
}

void DirectionTimerUI::UIUpdate() {
    const GameProcessorBase* game = GameProcessorBase::Current();
    const GameTimer* clock = CurrentGame::Clock();
    if (!_isUpdate || !game || !clock) return;

    // Nothing here switches the start object off again, so it stays on beside the end object once
    // the game is over.
    Show(game->IsFinish() ? _gameEndEffectObject : _gameStartEffectObject, true);
    // The limit itself counts as short: with 20 the warning begins at exactly 20 seconds. An
    // endless clock is never short.
    const bool isShort =
        !clock->IsEndless() && clock->RemainingTime() <= _startTimeWarningRemindTime;
    // A game that ends with 5 seconds left leaves the warning as the last update set it. With more
    // time left than the limit it is hidden, whether the game is over or not.
    if (!isShort || !game->IsFinish()) Show(_timeWarningEffectObject, isShort);
}

}  // namespace Kovra
