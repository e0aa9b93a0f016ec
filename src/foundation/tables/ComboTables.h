#pragma once

#include "foundation/tables/DataTable.h"

namespace Kovra {

/// The special-attack experience that each step of a combo earns.
struct ComboExpParam {
    float FirstComboExp = 0.05f;
    float TwoComboAddExp = 0.075f;
    float ThreeComboAddExp = 0.1f;
    float FourComboAddExp = 0.18f;
    float FiveComboAddExp = 0.25f;
    float SixComboAddExp = 0.3f;
    float SevenComboAddExp = 0.35f;
    float EightComboAddExp = 0.8f;
    float NineComboAddExp = 0.7f;
    float TenComboAddExp = 0.8f;
    float OtherComboAddExp = 0.9f;

    /// A count of 0 earns as much as the first step.
    float GetExp(int comboCount) const;
    void Describe(Fields& fields);
};

using ComboExpItem = DataItem<ComboExpParam>;
using ComboExpDatas = DataTable<ComboExpItem>;

/// Combo experience by play mode: "Single", "Multi" or "Endless".
class ComboExpDataManager : public DataTableManager<ComboExpDatas> {
public:
    static constexpr const char* SettingFilePath = "Data/ComboExp/Setting";

    ComboExpDataManager();
};

/// The seconds that each step of a combo adds to the combo clock.
struct ComboTimeParam {
    float FirstComboTime = 4;
    float TwoComboAddTime = 2;
    float ThreeComboAddTime = 1.5f;
    float FourComboAddTime = 1.2f;
    float FiveComboAddTime = 1.1f;
    float SixComboAddTime = 1;
    float SevenComboAddTime = 1;
    float EightComboAddTime = 0.9f;
    float NineComboAddTime = 0.8f;
    float TenComboAddTime = 0.7f;
    float OtherComboAddTime = 0.25f;

    /// A count of 0 is one of the other counts.
    float GetTime(int comboCount) const;
    void Describe(Fields& fields);
};

using ComboTimeItem = DataItem<ComboTimeParam>;
using ComboTimeDatas = DataTable<ComboTimeItem>;

/// Combo times by play mode: "Single", "Multi" or "Endless".
class ComboTimeDataManager : public DataTableManager<ComboTimeDatas> {
public:
    static constexpr const char* SettingFilePath = "Data/ComboTime/Setting";

    ComboTimeDataManager();
};

}  // namespace Kovra
