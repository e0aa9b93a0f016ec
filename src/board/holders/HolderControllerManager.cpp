/*
 * Copies each row's original into a slot, gives it its side and ID, and then updates the slots
 * every frame in row order. The list is filled once, in Start. Until then lookups find nothing.
 */
#include "board/holders/HolderControllerManager.h"

#include "engine/core/Fields.h"

namespace Kovra {

void HolderControllerManager::HolderControllerData::Describe(Fields& fields) {
    fields("OriginalObject", OriginalObject);
    fields("HolderID", HolderID);
    fields("Parent", Parent);
}

void HolderControllerManager::Describe(Fields& fields) {
    fields("_userType", _userType);
    fields("_startUpActivateHolderController", _startUpActivateHolderController);
    fields("_holderControlDataList", _holderControlDataList);
}

void HolderControllerManager::Start() {
    for (const HolderControllerData& row : _holderControlDataList) {
        const auto slot =
            Instantiate(row.OriginalObject->Object(), row.Parent)->GetComponent<HolderController>();
        // Set before the slot is switched on below, since its own Start passes UserType on to the
        // holder and the shutter.
        slot->UserType = _userType;
        slot->ID = row.HolderID;
        _holderControllerList.push_back(slot);
    }
    if (_startUpActivateHolderController) ActiveHolder(HolderID::None);
}

void HolderControllerManager::Update() {
    for (const auto& slot : _holderControllerList) slot->UpdateFromManager();
}

// Switches nothing off: a call for TetriminoHolder1 and then one for TetriminoHolder2 leaves both
// on.
void HolderControllerManager::ActiveHolder(HolderID activeHolderID) {
    for (const auto& slot : _holderControllerList) {
        if (activeHolderID == HolderID::None || slot->ID == activeHolderID) {
            slot->Object().SetActive(true);
        }
    }
}

Ref<HolderController> HolderControllerManager::GetHolderControllerFromID(HolderID id) const {
    // With a repeated ID the first row wins. None is compared like any other ID here and doesn't
    // mean all.
    for (const auto& slot : _holderControllerList) {
        if (slot->ID == id) return slot;
    }
    return nullptr;
}

}  // namespace Kovra
