#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "actors/scripting/Gimmick.h"

namespace Kovra {

class GimmickDataManager;
struct GimmickData;

/// Loads the scripts of a stage's gimmick layers and drives them for the play processor.
class GimmickManager {
public:
    static constexpr const char* GimmickLuaRoot = "Lua/Gimmick/";

    /// A layer without a table row is skipped, and the next takes its index. Throws when a script
    /// can't be loaded.
    void Initalize(const GimmickDataManager& table, std::span<const GimmickData> layers);

    void CallStartFunction();
    void CallUpdateFunction();
    void CallDestroyFunction();
    /// Tells every gimmick of that ID.
    void CallHoleLevelDownFunction(const std::string& changerID, int cellIndex);
    /// These do nothing for an index that no gimmick has.
    void CallSetParamFunction(int index, const GimmickTimeDataParam& param);
    void CallSetParamFunction(int index, const GimmickStatusParam& param);

private:
    Gimmick* At(int index) const;

    std::vector<std::unique_ptr<Gimmick>> _gimmickArray;
};

}  // namespace Kovra
