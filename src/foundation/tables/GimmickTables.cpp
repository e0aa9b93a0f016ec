/*
 * Loads the gimmick kinds as one table and the settings of the endless layers as one table per
 * layer, all during construction of their managers.
 */
#include "foundation/tables/GimmickTables.h"

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

void GimmickStatusParam::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Interval", Interval);
    fields("SpawnCount", SpawnCount);
    fields("Start", Start);
    fields("End", End);
    fields("SpawnHoleTime", SpawnHoleTime);
    fields("OptionParam1", OptionParam1);
    fields("OptionParam2", OptionParam2);
}

GimmickDataManager::GimmickDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<Kovra::GimmickStatusDatas>(SettingFilePath)) {}

void GimmickTimeDataParam::Describe(Fields& fields) {
    fields("Enable", Enable);
    fields("Interval", Interval);
    fields("SpawnCount", SpawnCount);
    fields("SpawnHoleTime", SpawnHoleTime);
    fields("OptionParam1", OptionParam1);
    fields("OptionParam2", OptionParam2);
}

GimmickTimeDataManager::GimmickTimeDataManager() {
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        // The index joins the name, the slot and the `Layer` value: 1 loads
        // "Data/GimmickTimeLayer/Layer1" into the slot that `Layer::Layer1` selects. Reordering
        // the names alone would hand each caller another layer's settings.
        const std::string path = std::string(SettingFilePath) + LayerFileNames[layer];
        _layers[layer] = LocalStorage::LoadLocalAsset<GimmickTimeData>(path);
    }
}

}  // namespace Kovra
