/*
 * Adds the components of the stage editors, the battle panels and the debug stage loader to the
 * registry of component types that the caller passes in.
 */
#include "engine/core/ComponentTypes.h"
#include "tools/editors/EndlessPlayStageEditor.h"
#include "tools/editors/MultiPlayStageEditor.h"
#include "tools/editors/SinglePlayStageEditor.h"
#include "tools/panels/BattlePanels.h"
#include "tools/panels/DebugStageLoader.h"
#include "tools/panels/StagePropertyUI.h"
#include "tools/views/TabPage.h"

namespace Kovra {

// A new tool component needs a line of its own here. The lines are sorted by the name as it is
// written, namespace included.
void RegisterToolsComponents(ComponentTypes& types) {
    using namespace Debug::StageEditor;
    types.Add<Debug::Battle::BattlePlaySetting>();
    types.Add<Debug::Battle::ConnectServer>();
    types.Add<Debug::Battle::EnemyInfo>();
    types.Add<Debug::DebugStageLoad::DebugStageLoader>();
    types.Add<Debug::DebugStageLoad::StagePropertyUI>();
    // Written out in full, the name stays clear even if an enclosing namespace has a GimmickLayer
    // too.
    types.Add<Debug::StageEditor::GimmickLayer>();
    types.Add<EndlessPlayGameFieldUI>();
    types.Add<EndlessPlayStageEditor>();
    types.Add<GimmickTile>();
    types.Add<MultiPlayGameFieldUI>();
    types.Add<MultiPlayStageEditor>();
    types.Add<SinglePlayGameFieldUI>();
    types.Add<SinglePlayStageEditor>();
    types.Add<SinglePlayZevirLayer>();
    types.Add<SinglePlayZevirTile>();
    types.Add<TabPage>();
}

}  // namespace Kovra
