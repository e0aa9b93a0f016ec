/*
 * At each update this builds the list of emotions that suit the state of the game, keeps the
 * figures inside their playground, and gives a random entry of the list to each figure that has
 * finished its animation. The list is built once per update and shared by all figures, but each
 * figure draws for itself. After the end it holds a single outcome, so the figures agree from then
 * on.
 */
#include "presentation/status/EmotionActorUI.h"

#include "actors/status/ActorStatus.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "foundation/random/RandomProvider.h"
#include "modes/core/GameProcessorBase.h"
#include "presentation/status/PlayState.h"

namespace Kovra {

void EmotionActorUI::Describe(Fields& fields) {
    fields("_userType", _userType);
    fields("_emotionActorList", _emotionActorList);
    fields("_beforeTimeUpTime", _beforeTimeUpTime);
    fields("_beforeGameClearOzonPercent", _beforeGameClearOzonPercent);
    fields("_beforeGameOverOzonPercent", _beforeGameOverOzonPercent);
    fields("_playGround", _playGround);
}

void EmotionActorUI::Start() {
    for (const auto& actor : _emotionActorList) actor->Object().SetActive(true);
}

void EmotionActorUI::Update() {
    if (!GameProcessorBase::Current() || !CurrentGame::Data()) return;
    CollectFittingEmotions();

    // Never 0: the list holds either the one outcome or at least the three idle emotions, so there
    // is something to draw.
    const int count = static_cast<int>(_validSelectEmotionType.size());
    for (const auto& actor : _emotionActorList) {
        Vector3& position = actor->Object().LocalPosition;
        // Done before the animation check, so a figure is also held back in the middle of its
        // emotion. The reference writes straight into the object's position, and z is kept.
        position = {glm::clamp(Vector2(position), _playGround.Min(), _playGround.Max()),
                    position.z};
        if (!actor->IsFnishAnimation()) continue;
        const int drawn = RandomProvider::Instance()->GetThreadRandom().Range(0, count);
        actor->ChangeEmotionState(_validSelectEmotionType[drawn]);
    }
}

// Both branches assign the whole list, so nothing of the previous update is left in it. The caller
// has made sure that processor and game data exist.
void EmotionActorUI::CollectFittingEmotions() {
    using enum EmotionActor::EmotionType;
    auto& fitting = _validSelectEmotionType;

    const GameProcessorBase& processor = *GameProcessorBase::Current();
    if (processor.IsGameClear() || processor.IsGameOver() || processor.IsTimeOver()) {
        // The flags tell of side I's game, and its win is the other side's loss.
        const bool hasWon = processor.IsGameClear() != (_userType == PlayerType::Other);
        const bool isDecided = processor.IsGameClear() || processor.IsGameOver();
        // For side Other a cleared game gives GameOver, and a lost one GameClear. A time-over
        // counts as TimeUp only while neither flag for clear or over is set.
        fitting = {!isDecided ? TimeUp : hasWon ? GameClear : GameOver};
        return;
    }

    const BaseGameData& game = *CurrentGame::Data();
    const ActorStatus* status = PlayState::Status(_userType);
    // Without a player on this side there is no combo and no special attack, and the remaining
    // conditions still count.
    const int combo = status ? status->ComboCount : 0;
    const float ozone = game.FieldDataController.OzonPercent();
    // With a share of 0.1 the board is near clear above 0.9, and near over below 0.1.
    const bool isNearClear = ozone > 1 - _beforeGameClearOzonPercent;
    const bool isNearOver = ozone < _beforeGameOverOzonPercent;
    // A combo of 4 or more matches no line, so it adds nothing.
    const std::pair<EmotionActor::EmotionType, bool> conditions[] = {
        {Combo1, combo == 1},
        {Combo2, combo == 2},
        {Combo3, combo == 3},
        {SpecialAttack, status && status->IsSpecialAttack},
        {BeforeTimeUp, game.Timer.RemainingTime() < _beforeTimeUpTime},
        {BeforeGameClear0, isNearClear},
        {BeforeGameClear1, isNearClear},
        {BeforeGameOver0, isNearOver},
        {BeforeGameOver1, isNearOver},
    };
    // The idle emotions are in the draw throughout the game. With a combo of 2 near the clear line
    // the list has 3 + 1 + 2 = 6 entries, so an even draw gives one of the near-clear emotions 2
    // times in 6.
    fitting = {Idel0, Idel1, Idel2};
    for (const auto& [emotion, fits] : conditions) {
        if (fits) fitting.push_back(emotion);
    }
}

}  // namespace Kovra
