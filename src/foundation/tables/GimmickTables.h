#pragma once

#include <array>

#include "foundation/tables/DataTable.h"

namespace Kovra {

/// One kind of board gimmick, as handed to its script.
struct GimmickStatusParam {
    std::string Type = "Random";  ///< The name of the script under "Lua/Gimmick/".
    float Interval = 3.5f;
    float SpawnCount = 1;
    float Start = 5;
    float End = -1;
    float SpawnHoleTime = 1;
    float OptionParam1 = 0;
    float OptionParam2 = 0;

    void Describe(Fields& fields);
};

using GimmickStatusItem = DataItem<GimmickStatusParam>;

/// The gimmick table, to which the stage editor may add its own kinds.
struct GimmickStatusDatas : DataTable<GimmickStatusItem> {
    void AddGimmiskStatusItem(const std::string& id, const GimmickStatusParam& param) {
        Items.push_back({id, param});
    }
};

/// Kinds of gimmick by the ID that a stage's gimmick layer names.
class GimmickDataManager : public DataTableManager<Kovra::GimmickStatusDatas> {
public:
    static constexpr const char* SettingFilePath = "Data/Gimmick/Setting";

    GimmickDataManager();

    /// The scripts that the stage editor offers.
    static constexpr std::array ScriptNames = {"Rate", "Random"};

    const GimmickStatusParam* GetStatus(const std::string& id) const { return GetParam(id); }
    Kovra::GimmickStatusDatas& GimmickStatusDatas() { return _table; }
};

/// One gimmick layer's settings at one endless level.
struct GimmickTimeDataParam {
    bool Enable = true;
    float Interval = 3.5f;
    float SpawnCount = 1;
    float SpawnHoleTime = 1;
    float OptionParam1 = 0;
    float OptionParam2 = 0;

    void Describe(Fields& fields);
};

using GimmickTimeDataItem = DataItem<GimmickTimeDataParam, int>;

/// One gimmick layer through the endless levels, a row for each.
struct GimmickTimeData : DataTable<GimmickTimeDataItem> {
    const GimmickTimeDataParam& GetTimeData(int level) const { return GetParamAt(level); }
};

/// The level tables of the three gimmick layers of endless play.
class GimmickTimeDataManager {
public:
    enum class Layer { Layer0, Layer1, Layer2 };

    static constexpr const char* SettingFilePath = "Data/GimmickTimeLayer/";
    static constexpr std::array LayerFileNames = {"Layer0", "Layer1", "Layer2"};

    GimmickTimeDataManager();

    GimmickTimeData& GetGimmickTimeData(Layer layer) {
        return _layers.at(static_cast<std::size_t>(layer));
    }

private:
    std::array<GimmickTimeData, LayerFileNames.size()> _layers;
};

}  // namespace Kovra
