/*
 * Keeps one loaded Gimmick for each layer that has a table row, in layer order, and passes calls
 * on to them. Initalize has to come first; before it the list is empty and the calls do nothing.
 */
#include "actors/scripting/GimmickManager.h"

#include "foundation/stages/GimmickData.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/tables/GimmickTables.h"

namespace Kovra {

void GimmickManager::Initalize(const GimmickDataManager& table,
                               std::span<const GimmickData> layers) {
    _gimmickArray.clear();
    for (const GimmickData& layer : layers) {
        const GimmickStatusParam* row = table.GetStatus(layer.ID);
        if (!row) continue;

        const std::string path = GimmickLuaRoot + row->Type;
        // Each layer gets its own interpreter, even when two layers share a Type.
        auto gimmick = std::make_unique<Gimmick>(layer.ID);
        gimmick->LoadFromString(LocalStorage::LoadLocalTextAsset(path), path);
        // Added only once loaded, so calls never reach a gimmick without a script. If a later
        // script throws, the earlier ones stay in the list.
        _gimmickArray.push_back(std::move(gimmick));
    }
}

void GimmickManager::CallStartFunction() {
    for (const auto& gimmick : _gimmickArray) gimmick->Start();
}

void GimmickManager::CallUpdateFunction() {
    for (const auto& gimmick : _gimmickArray) gimmick->Update();
}

void GimmickManager::CallDestroyFunction() {
    for (const auto& gimmick : _gimmickArray) gimmick->Destroy();
}

// The loop goes on after a match, since nothing here stops two layers from having the same ID.
void GimmickManager::CallHoleLevelDownFunction(const std::string& changerID, int cellIndex) {
    for (const auto& gimmick : _gimmickArray) {
        if (gimmick->UniqueID == changerID) gimmick->HoleLevelDown(cellIndex);
    }
}

void GimmickManager::CallSetParamFunction(int index, const GimmickTimeDataParam& param) {
    if (Gimmick* gimmick = At(index)) gimmick->SetParam(param);
}

void GimmickManager::CallSetParamFunction(int index, const GimmickStatusParam& param) {
    if (Gimmick* gimmick = At(index)) gimmick->SetParam(param);
}

// The pointer is good until the next Initalize.
Gimmick* GimmickManager::At(int index) const {
    return index >= 0 && index < std::ssize(_gimmickArray) ? _gimmickArray[index].get() : nullptr;
}

}  // namespace Kovra
