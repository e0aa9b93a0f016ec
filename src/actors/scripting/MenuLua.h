#pragma once

#include "actors/scripting/Lua.h"

namespace Kovra {

class MenuProcessorBase;
class ProcessorBase;

/// A host whose script has the entry points Start, Update and End. Before the script is loaded
/// the calls do nothing.
class LifeCycleLua : public Lua {
public:
    LifeCycleLua() : Lua("", {"Start", "Update", "End"}) {}

    void Start(ProcessorBase* processor);
    void Update();
    void Destroy();

protected:
    bool PostLoadFunction() override;

private:
    int _startLuaFunctionIndex = NotLoaded;
    int _updateLuaFunctionIndex = NotLoaded;
    int _destroyLuaFunctionIndex = NotLoaded;
};

/// Runs a menu's script, which changes scenes through the library "msif.cs".
class MenuLua : public LifeCycleLua {
public:
    explicit MenuLua(MenuProcessorBase* /*owner*/) {}

protected:
    void AddLibrary(lua_State* state) override;
};

/// Runs the area map's script, which can start a stage as well.
class AreaMapLua : public MenuLua {
public:
    static constexpr const char* GROUND_ID = "0";
    static constexpr const char* CLOUD_ID = "1";
    static constexpr const char* NOT_SECRET_ID = "0";
    static constexpr const char* SECRET_ID = "1";
    static constexpr const char* NOT_EVENT_ID = "0";
    static constexpr const char* EVENT_ID = "1";
    static constexpr const char* PACKET_NAME_STAGE_ID = "STAGE_ID";

    using MenuLua::MenuLua;

protected:
    void AddLibrary(lua_State* state) override;
};

/// Runs an enemy's script, which gets the menu library as "esif.cs".
class EnemyLua : public LifeCycleLua {
protected:
    void AddLibrary(lua_State* state) override;
};

}  // namespace Kovra
