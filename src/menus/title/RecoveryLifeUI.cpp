/*
 * Offers a life for a finished video, either from a window's buttons or from one button that looks
 * after itself. Both widgets give the video component a callback, and the life is added to the
 * save record only when that callback reports Finished. The single button also watches the saved
 * count every frame, and a change in it decides afresh whether the button can be pressed.
 */
#include "menus/title/RecoveryLifeUI.h"

#include "engine/core/Fields.h"
#include "engine/ui/controls/Button.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "menus/adverts/VideoNetVideoADS.h"

namespace Kovra {
namespace {

UserData& User() {
    return *Main::Instance()->UserData;
}

/// The video's component may outlive the widget that asked for it.
template <class Widget>
ShowResultCallback CallBackOf(Widget* widget) {
    // If the widget has gone when the result arrives, the result is dropped and no life is added.
    return [asker = Ref<Widget>(widget)](ShowResult result) {
        if (asker) asker->CallBack(result);
    };
}

}  // namespace

void RecoveryLifeUI::Describe(Fields& fields) {
    fields("_videoADS", _videoADS);
    fields.Method("ShowADS", this, &RecoveryLifeUI::ShowADS);
    fields.Method("ShowADSWithActiveControl", this, &RecoveryLifeUI::ShowADSWithActiveControl);
    fields.Method("ActiveControl", this, &RecoveryLifeUI::ActiveControl);
}

void RecoveryLifeUI::ShowADSWithActiveControl(Ref<SceneObject> activeControlTarget) {
    // Replaces the target of the call before, so a null from ShowADS keeps the result from hiding
    // an earlier window.
    _activeControlObject = activeControlTarget;
    if (User().CanRecoverLife()) _videoADS->ShowAd(CallBackOf(this));
}

void RecoveryLifeUI::ActiveControl(bool active) {
    if (_activeControlObject) _activeControlObject->SetActive(active);
}

void RecoveryLifeUI::CallBack(ShowResult result) {
    if (result == ShowResult::Finished) User().RecoverLife(RECOVER_LIFE_COUNT);
    // A skipped video closes the window without a life; a failed one leaves it open for another
    // try.
    if (result != ShowResult::Failed) ActiveControl(false);
}

void SelfRecoveryLifeButtonUI::Describe(Fields& fields) {
    fields("_button", _button);
    fields("_videoADS", _videoADS);
}

void SelfRecoveryLifeButtonUI::Start() {
    _button->OnClick.AddListener(this, [this] { ShowADS(); });
    FollowLives();
}

void SelfRecoveryLifeButtonUI::Update() {
    if (User().Life != _prevUserLife) FollowLives();
}

void SelfRecoveryLifeButtonUI::FollowLives() {
    // Recorded together with the button's state, so Update comes here once for each change.
    _prevUserLife = User().Life;
    _button->Interactable = User().CanRecoverLife();
}

void SelfRecoveryLifeButtonUI::ShowADS() {
    // Only one request runs at a time; CallBack lifts this whatever the result.
    if (_isShowingADS) return;
    _isShowingADS = true;
    _button->Interactable = false;
    _videoADS->ShowAd(CallBackOf(this));
}

void SelfRecoveryLifeButtonUI::CallBack(ShowResult result) {
    if (result == ShowResult::Finished) User().RecoverLife(RECOVER_LIFE_COUNT);
    _isShowingADS = false;
}

}  // namespace Kovra
