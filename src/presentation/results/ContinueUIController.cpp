/*
 * Fills in the score and the play time once, then trades a finished video for a continued game.
 * `OnContinue` starts the video, whose outcome comes back through `CallBack`.
 */
#include "presentation/results/ContinueUIController.h"

#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/clocks/GameTimer.h"
#include "menus/adverts/VideoNetVideoADS.h"
#include "modes/core/GameProcessorBase.h"
#include "presentation/numbers/Digits.h"

namespace Kovra {

void ContinueUIController::Describe(Fields& fields) {
    fields("_playTimeText", _playTimeText);
    fields("_scoreText", _scoreText);
    fields("_playerType", _playerType);
    fields("_adWindow", _adWindow);
    fields.Method("OnContinue", this, &ContinueUIController::OnContinue);
    fields.Method("OnClose", this, &ContinueUIController::OnClose);
}

void ContinueUIController::Start() {
    _scoreText->Value =
        Digits::Grouped(std::to_string(CurrentGame::User(_playerType)->Status().Score()));
    _playTimeText->Value = Digits::ClockText(static_cast<int>(CurrentGame::Clock()->NowTime()));
}

void ContinueUIController::OnContinue() {
    if (std::exchange(_isShowingADS, true)) return;
    // The video may outlast this window, so the callback checks its reference before using it.
    _adWindow->ShowAd([self = Ref(this)](ShowResult result) {
        if (self) self->CallBack(result);
    });
}

void ContinueUIController::CallBack(ShowResult result) {
    // Cleared for every outcome, so that the player can try again after a failed video.
    _isShowingADS = false;
    if (result != ShowResult::Finished) return;
    // Set before the window hides, because the game's close waits for the hiding.
    GameProcessorBase::Current()->SetContinue();
    OnClose();
}

}  // namespace Kovra
