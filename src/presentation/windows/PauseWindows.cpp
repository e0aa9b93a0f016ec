/*
 * The pause button, its pop-up and the question about giving up work on the same game through its
 * clock and its processor. PauseUI turns one press into either a pause or a resumption, depending
 * on whether the clock is stopped. Hiding the pop-up hands the changed control options to the
 * player, so they count when play goes on. RetireUI closes its question and aborts the game.
 */
#include "presentation/windows/PauseWindows.h"

#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "engine/ui/controls/Button.h"
#include "foundation/application/Main.h"
#include "foundation/clocks/GameTimer.h"
#include "foundation/records/GameOptionData.h"
#include "foundation/scenes/GamePlayScene.h"
#include "modes/single/SinglePlayProcessor.h"

namespace Kovra {

void PauseUI::Describe(Fields& fields) {
    fields("_popUpWindowObject", _popUpWindowObject);
    fields("_button", _button);
    fields("_isModal", _isModal);
    fields.Method("Press", this, &PauseUI::Press);
}

void PauseUI::Start() {
    if (_button) _button->OnClick.AddListener(this, [this] { Press(); });
}

void PauseUI::LateUpdate() {
    // Before the start, after the end and while an announcement runs a press does nothing, so the
    // button doesn't look as if it would take one.
    if (!_isPressing) SetInteractable(CanPress());
}

Routine PauseUI::PauseRoutine() {
    // Asked again here because Press can also be called without the button, whose look guards only
    // its own clicks. The lines below also rely on a game being there.
    if (!CanPress()) co_return;
    _isPressing = true;
    SetInteractable(false);
    // The clock itself tells which press this is: stopped means resume, running means pause.
    if (GameTimer& clock = *CurrentGame::Clock(); clock.IsStop()) {
        clock.Play();
        SetActivePopUpWindow(false);
    } else {
        GameProcessorBase::Current()->CancelPutTetrimino(PlayerType::I, true);
        clock.Stop(GameTimer::TimerStopType::Game);
        // With the pop-up up, this routine stays in the loop below. The press that resumes runs as
        // a second routine beside it, since _isPressing isn't a lock.
        if (_isModal) SetActivePopUpWindow(true);
    }
    while (IsPopUpShown()) co_await NextFrame{};
    // Without a pop-up this is reached at once, so the same button can resume. After a modal pause
    // the resuming routine gets here, and the waiting one follows when it next looks; both set the
    // same values, so their order doesn't matter.
    SetInteractable(true);
    _isPressing = false;
}

bool PauseUI::CanPress() const {
    const GameProcessorBase* game = GameProcessorBase::Current();
    if (!game || !game->IsStart() || game->IsFinish()) return false;
    if (Main::Instance()->CurrentGamePlayScene()->IsResumeEffectPlaying()) return false;
    // A clock that an announcement has stopped is not the player's to start.
    const GameTimer& clock = *CurrentGame::Clock();
    // A running clock can be paused, and one stopped with the type Game can be resumed. While the
    // pop-up is up a press counts whatever the stop type, or the window could not be closed by it.
    return clock.IsPlay() || clock.StopType == GameTimer::TimerStopType::Game || IsPopUpShown();
}

void PauseUI::SetActivePopUpWindow(bool isActive) const {
    if (_popUpWindowObject) _popUpWindowObject->SetActive(isActive);
}

void PauseUI::SetInteractable(bool isInteractable) const {
    if (_button) _button->Interactable = isInteractable;
}

void PausePopUpWindowUI::Describe(Fields& fields) {
    fields("_optionWindowButton", _optionWindowButton);
    fields("_closeButton", _closeButton);
    fields("_tryvaneOptionWindowUI", _tryvaneOptionWindowUI);
    fields.Method("ShowOptionWindow", this, &PausePopUpWindowUI::ShowOptionWindow);
    fields.Method("CloseButton", this, &PausePopUpWindowUI::CloseButton);
}

void PausePopUpWindowUI::ShowOptionWindow() {
    if (_tryvaneOptionWindowUI) _tryvaneOptionWindowUI->SetActive(true);
}

// Closes the options and blocks both buttons, so a second click does nothing. It doesn't hide the
// pop-up itself: that is PauseUI's part, and the next OnEnable frees the buttons again.
void PausePopUpWindowUI::CloseButton() {
    if (_tryvaneOptionWindowUI) _tryvaneOptionWindowUI->SetActive(false);
    SetInteractable(false);
}

void PausePopUpWindowUI::OnDisable() {
    const Ref<ActorPlayer> player = CurrentGame::User(PlayerType::I);
    if (!player || !player->OwnerController) return;
    SinglePlayProcessor::ApplyControlOptions(
        *player->OwnerController, Main::Instance()->GameOptionData->TetriminoControlParam);
}

void PausePopUpWindowUI::SetInteractable(bool isInteractable) const {
    if (_optionWindowButton) _optionWindowButton->Interactable = isInteractable;
    if (_closeButton) _closeButton->Interactable = isInteractable;
}

void RetireUI::Describe(Fields& fields) {
    fields("_popUpWindowObject", _popUpWindowObject);
    fields.Method("OnRetire", this, &RetireUI::OnRetire);
    fields.Method("SetActivePopUpWindow", this, &RetireUI::SetActivePopUpWindow);
}

// Without a game this only closes the question.
void RetireUI::OnRetire() {
    SetActivePopUpWindow(false);
    if (GameProcessorBase* game = GameProcessorBase::Current()) game->SetAbort();
}

void RetireUI::SetActivePopUpWindow(bool isActive) {
    if (_popUpWindowObject) _popUpWindowObject->SetActive(isActive);
}

}  // namespace Kovra
