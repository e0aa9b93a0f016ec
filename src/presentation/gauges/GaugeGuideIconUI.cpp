/*
 * Compares the wanted icon count with the last one on each update, and touches the icons only when
 * it has changed.
 */
#include "presentation/gauges/GaugeGuideIconUI.h"

#include "engine/core/Fields.h"

namespace Kovra {

void GaugeGuideIconUI::Describe(Fields& fields) {
    fields("_iconList", _iconList);
}

void GaugeGuideIconUI::SetVisibleIcon(int index) {
    const auto count = static_cast<int>(_iconList.size());
    // With five icons, an index of 3 shows the first three and 9 shows four.
    for (int i = 0; i < count; ++i) _iconList[i]->SetActive(i < std::min(index, count - 1));
}

void GaugeGuideIconUI::Start() {
    if (_iconList.empty()) Object().SetActive(false);
}

void GaugeGuideIconUI::Update() {
    if (std::exchange(PrevIconIndex, IconIndex) != IconIndex) SetVisibleIcon(IconIndex);
}

}  // namespace Kovra
