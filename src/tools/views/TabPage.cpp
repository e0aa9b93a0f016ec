/*
 * Shows or hides a page with its tab, first at the start and then at each change of the toggle.
 */
#include "tools/views/TabPage.h"

#include "engine/core/Fields.h"
#include "engine/ui/controls/Toggle.h"

namespace Kovra::Debug::StageEditor {

void TabPage::Describe(Fields& fields) {
    fields("_tab", _tab);
}

void TabPage::Start() {
    _tab->OnValueChanged.AddListener(this, [this](bool isOn) { Object().SetActive(isOn); });
    Object().SetActive(_tab->IsOn());
}

}  // namespace Kovra::Debug::StageEditor
