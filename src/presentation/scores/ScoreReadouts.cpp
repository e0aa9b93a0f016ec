/*
 * Feeds scores and times to the number displays. Some classes set the target that `NumberTextUI`
 * counts to, and others answer `SourceNum` with a value looked up at each call. `PlayTimeTextUI`
 * writes its text directly. Saved high scores come from the user's record, and those of the
 * running game from `PlayState`.
 */
#include "presentation/scores/ScoreReadouts.h"

#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/clocks/GameTimer.h"
#include "foundation/records/UserData.h"
#include "presentation/numbers/Digits.h"
#include "presentation/status/PlayState.h"

namespace Kovra {

void HighScoreTextUI::Start() {
    NumberTextUI::Start();
    // Read once, so a record saved later does not move this text.
    _currentPoint = Main::Instance()->UserData->EndlessModePlayData.HighScore;
}

void MultiPlayScoreUI::Describe(Fields& fields) {
    NumberTextUI::Describe(fields);
    fields("_type", _type);
}

// The target is refreshed before the base class counts, so the count already heads for this
// frame's score.
void MultiPlayScoreUI::Update() {
    _currentPoint = PlayState::Score(_type);
    NumberTextUI::Update();
}

void PlayTimeTextUI::Start() {
    _text = GetComponent<Text>();
}

void PlayTimeTextUI::Update() {
    const GameTimer* clock = CurrentGame::Clock();
    // Without a game clock the text shows the time for 0. The cast drops the fraction, so 75.9
    // counts as 75 until the next whole unit.
    _text->Value = Digits::ClockText(clock ? static_cast<int>(clock->NowTime()) : 0);
}

void GameRecordeScoreUI::Describe(Fields& fields) {
    ImmediateNumberUI::Describe(fields);
    fields("_gameType", _gameType);
}

// Static, so a caller can ask for a mode's record without having a display. A type without a case
// of its own is logged and reads as 0.
int GameRecordeScoreUI::GetScore(AppDefine::GameType type) {
    const UserData& records = *Main::Instance()->UserData;
    switch (type) {
        case AppDefine::GameType::Single:
            return records.SinglePlayModeData.HighScore;
        case AppDefine::GameType::Multi:
            return records.MultiPlayModeData.HighScore;
        case AppDefine::GameType::Battle:
            return records.ButtleDataPlayModeData.HighScore;
        case AppDefine::GameType::Endless:
            return records.EndlessModePlayData.HighScore;
        default:
            Log::Debug("UserStatusScoreUI::GetScore  undecided return value...");
            return 0;
    }
}

void UserStatusScoreUI::Describe(Fields& fields) {
    LerpNumberUI::Describe(fields);
    fields("_scoreType", _scoreType);
    fields("_userType", _userType);
}

int UserStatusScoreUI::GetScore(ScoreType scoreType, PlayerType userType) {
    // Any type other than `CurrentScore` reads the high score.
    return scoreType == ScoreType::CurrentScore ? PlayState::Score(userType)
                                                : PlayState::HighScore(userType);
}

}  // namespace Kovra
