#pragma once

#include "foundation/tables/DataTable.h"

namespace Kovra {

/// One word in each language.
struct LocalizeWordDataParam {
    std::string Japan;
    std::string English;

    void Describe(Fields& fields);
};

using LocalizeWordDataItem = DataItem<LocalizeWordDataParam>;
using LocalizeWordDatas = DataTable<LocalizeWordDataItem>;

/// The words of the game by word ID.
class LocalizeWordDataManager : public DataTableManager<LocalizeWordDatas> {
public:
    static constexpr const char* SettingFilePath = "Data/Localize/LocalizeWord";

    LocalizeWordDataManager();
};

}  // namespace Kovra
