#pragma once

#include "engine/core/Math.h"
#include "foundation/tables/DataTable.h"

namespace Kovra {

/// How a held piece answers to the finger.
struct TetriminoControlParam {
    /// The ranges that the option window offers, as minimum and maximum.
    static inline const Vector2 MinMaxOffset{0, 3};
    static inline const Vector2 MinMaxControllerSize{0.5f, 1.5f};

    float Scale = 1;
    float Offset = 0;  ///< From the finger to the piece, in cell heights.
    float TileFixRate = 0.8f;
    float Delay = 0.2f;
    bool LeftRotate = true;
    float ControllerSize = 1.5f;
    float LandingTime = 1;  ///< Seconds.
    bool UseLandingTime = true;
    bool GridLock = true;

    void Describe(Fields& fields);
};

using TetriminoControlParamItem = DataItem<TetriminoControlParam>;
using TetriminoControlDatas = DataTable<TetriminoControlParamItem>;

/// The designers' piece-control settings.
class TetriminoControlDataManager : public DataTableManager<TetriminoControlDatas> {
public:
    static constexpr const char* SettingFilePath = "Data/TetriminoControl/Setting";

    TetriminoControlDataManager();

    /// The row "Default", whatever is asked for.
    const TetriminoControlParam* GetParam(const std::string& /*id*/) const {
        return _table.GetParam("Default");
    }
};

}  // namespace Kovra
