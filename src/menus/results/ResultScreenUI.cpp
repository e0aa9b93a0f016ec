/*
 * Shows the clear or the fail object once, when the screen starts, and passes the button's scene
 * name to the menu's processor, which decides where to go.
 */
#include "menus/results/ResultScreenUI.h"

#include "board/records/ResultData.h"
#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/MenuSceneKinds.h"
#include "menus/results/ResultProcessors.h"
#include "presentation/results/CurrentResult.h"

namespace Kovra {

void ResultScreenUI::Describe(Fields& fields) {
    fields("_clearObject", _clearObject);
    fields("_failObject", _failObject);
    fields.Method("LoadNextScene", this, &ResultScreenUI::LoadNextScene);
}

void ResultScreenUI::Start() {
    (CurrentResult::OfMenu().IsClear ? _clearObject : _failObject)->SetActive(true);
}

void ResultScreenUI::LoadNextScene(const std::string& sceneName) {
    const auto screen = Main::Instance()->CurrentMenuScene().As<GameResultManager>();
    // The cast to a reference throws std::bad_cast when the menu's processor is not a
    // ResultProcessorBase, so this component belongs only on screens run by one.
    dynamic_cast<ResultProcessorBase&>(*screen->MenuProcessor())
        .LoadNextSceneOnlyOnFairo(screen->SceneType, sceneName);
}

}  // namespace Kovra
