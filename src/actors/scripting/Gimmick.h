#pragma once

#include "actors/scripting/Lua.h"

namespace Kovra {

struct GimmickStatusParam;
struct GimmickTimeDataParam;

/// Runs the script of one gimmick layer, which opens holes through the library "sif.cs". Its
/// unique ID is the layer's row of the gimmick table.
class Gimmick : public Lua {
public:
    explicit Gimmick(std::string uniqueID);

    void Start();
    void Update();
    void Destroy();
    /// Tells the script that a combo has mended one of its holes.
    void HoleLevelDown(int index);

    /// An endless level's settings, which have neither a start nor an end.
    void SetParam(const GimmickTimeDataParam& param);
    void SetParam(const GimmickStatusParam& param);

protected:
    void AddLibrary(lua_State* state) override;
    bool PostLoadFunction() override;

private:
    int _startLuaFunctionIndex = NotLoaded;
    int _updateLuaFunctionIndex = NotLoaded;
    int _destroyLuaFunctionIndex = NotLoaded;
    int _holeLevelDownFunctionIndex = NotLoaded;
    int _setParams = NotLoaded;
    LuaTable _functionArgsDictionary;
};

}  // namespace Kovra
