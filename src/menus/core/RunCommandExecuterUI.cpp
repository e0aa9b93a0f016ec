/*
 * Forwards a command, unchanged, to whichever menu scene is current at the time of the call, so
 * the component keeps no state.
 */
#include "menus/core/RunCommandExecuterUI.h"

#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/MenuScene.h"

namespace Kovra {

void RunCommandExecuterUI::Describe(Fields& fields) {
    fields.Method("RunCommand", this, &RunCommandExecuterUI::RunCommand);
}

void RunCommandExecuterUI::RunCommand(const std::string& command) {
    Main::Instance()->CurrentMenuScene()->RunCommand(command);
}

}  // namespace Kovra
