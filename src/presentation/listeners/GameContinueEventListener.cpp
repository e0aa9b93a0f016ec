/*
 * Maps three stages of the continue sequence to three actions: one shows the window, the next adds
 * an effect to the game panel, and the last takes the cover away. Other stages, and parameters of
 * other types, change nothing.
 */
#include "presentation/listeners/GameContinueEventListener.h"

#include "engine/core/Fields.h"
#include "engine/core/Template.h"

namespace Kovra {

void GameContinueEventListener::Describe(Fields& fields) {
    PlayerEventListenerBase::Describe(fields);
    fields("_uiWindow", UIWindow);
    fields("_backEffect", _backEffect);
    fields("_effectTemplate", _effectTemplate);
    fields("_GameUIPanel", _GameUIPanel);
}

void GameContinueEventListener::OnExecute(IEventParam* param) {
    const auto* event = dynamic_cast<SequenceEventParam*>(param);
    if (!event) return;
    if (event->Type == SequenceEventType::Continue) {
        UIWindow->SetActive(true);
    } else if (event->Type == SequenceEventType::PreDoContinue) {
        // Each such event makes a new copy, and no reference to it is kept here.
        Instantiate(_effectTemplate, _GameUIPanel)->SetActive(true);
    } else if (event->Type == SequenceEventType::DoContinue) {
        _backEffect->SetActive(false);
    }
}

}  // namespace Kovra
