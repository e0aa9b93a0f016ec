/*
 * Turns a combo count into the experience it earns or the seconds it adds. Both lookups lay the
 * fields out in an array indexed by the count, and give the `Other` value for a count outside it.
 * The tables are decrypted and parsed in their managers' constructors, which need the `AesCrypter`
 * instance.
 */
#include "foundation/tables/ComboTables.h"

#include <array>

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

void ComboExpParam::Describe(Fields& fields) {
    fields("FirstComboExp", FirstComboExp);
    fields("TwoComboAddExp", TwoComboAddExp);
    fields("ThreeComboAddExp", ThreeComboAddExp);
    fields("FourComboAddExp", FourComboAddExp);
    fields("FiveComboAddExp", FiveComboAddExp);
    fields("SixComboAddExp", SixComboAddExp);
    fields("SevenComboAddExp", SevenComboAddExp);
    fields("EightComboAddExp", EightComboAddExp);
    fields("NineComboAddExp", NineComboAddExp);
    fields("TenComboAddExp", TenComboAddExp);
    fields("OtherComboAddExp", OtherComboAddExp);
}

float ComboExpParam::GetExp(int comboCount) const {
    // The extra entry at 0 lets the count serve as the index: by default 1 gives 0.05, 3 gives 0.1
    // and 11 gives 0.9.
    const std::array steps = {FirstComboExp,    FirstComboExp,   TwoComboAddExp, ThreeComboAddExp,
                              FourComboAddExp,  FiveComboAddExp, SixComboAddExp, SevenComboAddExp,
                              EightComboAddExp, NineComboAddExp, TenComboAddExp};
    // `std::ssize` is signed, so the comparison with an int stays signed. Both bounds are tested
    // before the array is read.
    return comboCount >= 0 && comboCount < std::ssize(steps) ? steps[comboCount] : OtherComboAddExp;
}

ComboExpDataManager::ComboExpDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<ComboExpDatas>(SettingFilePath)) {}

void ComboTimeParam::Describe(Fields& fields) {
    fields("FirstComboTime", FirstComboTime);
    fields("TwoComboAddTime", TwoComboAddTime);
    fields("ThreeComboAddTime", ThreeComboAddTime);
    fields("FourComboAddTime", FourComboAddTime);
    fields("FiveComboAddTime", FiveComboAddTime);
    fields("SixComboAddTime", SixComboAddTime);
    fields("SevenComboAddTime", SevenComboAddTime);
    fields("EightComboAddTime", EightComboAddTime);
    fields("NineComboAddTime", NineComboAddTime);
    fields("TenComboAddTime", TenComboAddTime);
    fields("OtherComboAddTime", OtherComboAddTime);
}

float ComboTimeParam::GetTime(int comboCount) const {
    // Slot 0 holds the `Other` value here, not the first step's: by default 0 gives 0.25, 1 gives
    // 4, 10 gives 0.7 and 11 gives 0.25 again. A new step needs its place in this order as well as
    // a key in `Describe`.
    const std::array steps = {OtherComboAddTime, FirstComboTime,    TwoComboAddTime,
                              ThreeComboAddTime, FourComboAddTime,  FiveComboAddTime,
                              SixComboAddTime,   SevenComboAddTime, EightComboAddTime,
                              NineComboAddTime,  TenComboAddTime};
    return comboCount >= 0 && comboCount < std::ssize(steps) ? steps[comboCount]
                                                             : OtherComboAddTime;
}

ComboTimeDataManager::ComboTimeDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<ComboTimeDatas>(SettingFilePath)) {}

}  // namespace Kovra
