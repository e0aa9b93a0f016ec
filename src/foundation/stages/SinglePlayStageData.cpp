/*
 * Ties the JSON keys of a single-play stage to its fields and supplies a built-in stage. That
 * stage is kept as JSON and parsed like any other, so its keys must match the names in the
 * `Describe` methods. The enemies and gimmick layers are nested records, each with a `Describe` of
 * its own.
 */
#include "foundation/stages/SinglePlayStageData.h"

#include "engine/core/Fields.h"

namespace Kovra {

void SinglePlayZevirData::Describe(Fields& fields) {
    fields("ID", ID);
    fields("Index", Index);
}

void SinglePlayStageData::Describe(Fields& fields) {
    fields("PlayTime", PlayTime);
    fields("GameClearOzonCount", GameClearOzonCount);
    fields("GameOverOzonCount", GameOverOzonCount);
    fields("Width", Width);
    fields("Height", Height);
    fields("HoleTypes", HoleTypes);
    fields("PlayerTypes", PlayerTypes);
    fields("ZevirData", ZevirData);
    fields("GimmickData", GimmickData);
}

SinglePlayStageData SinglePlayStageData::CreateDebugStageData() {
    return FromJson<SinglePlayStageData>(DebugString());
}

// With 7 columns, a cell's index is row * 7 + column. The enemy's 48 is 6 * 7 + 6, the last cell,
// and 28 to 30 are the first three cells of row 4. A change of size must keep both per-cell lists
// at Width * Height entries, here 49.
std::string SinglePlayStageData::DebugString() {
    return R"({
  "PlayTime": 999, "GameClearOzonCount": 40, "GameOverOzonCount": 0, "Width": 7, "Height": 7,
  "HoleTypes": [1,1,1,0,0,1,1,
                1,1,1,0,0,1,1,
                1,1,1,0,0,0,0,
                0,0,0,0,0,0,0,
                0,0,0,0,0,0,0,
                0,0,0,0,0,0,0,
                0,0,0,0,0,0,0],
  "PlayerTypes": [0,0,0,0,0,0,0, 0,0,0,0,0,0,0, 0,0,0,0,0,0,0, 0,0,0,0,0,0,0,
                  0,0,0,0,0,0,0, 0,0,0,0,0,0,0, 0,0,0,0,0,0,0],
  "ZevirData": [{"ID": "OVERRIDE_ZEVIR_1", "Index": 48}],
  "GimmickData": [
    {"ID": "OVERRIDE_GIMMICK0", "Range": [
      {"Index": 28, "Value": 0.5}, {"Index": 29, "Value": 0.5}, {"Index": 30, "Value": 0.5},
      {"Index": 35, "Value": 0.5}, {"Index": 36, "Value": 0.5}, {"Index": 37, "Value": 0.5},
      {"Index": 42, "Value": 0.5}, {"Index": 43, "Value": 0.5}, {"Index": 44, "Value": 0.5}]},
    {"ID": "OVERRIDE_GIMMICK1", "Range": []},
    {"ID": "OVERRIDE_GIMMICK2", "Range": []}]
})";
}

}  // namespace Kovra
