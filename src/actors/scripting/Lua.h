#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/scripting/LuaValue.h"

struct lua_State;

namespace Kovra {

/// The base of every script host: one interpreter, running one script that returns a table of
/// its entry points. Loading throws; a call that fails is logged with its traceback and yields
/// no results.
class Lua {
public:
    /// The reference of a function that has not been loaded.
    static constexpr int NotLoaded = -1;

    /// The entry points, by name, in the order in which they are looked up.
    using ScriptModuleTable = std::vector<std::pair<std::string, int>>;
    using FileNameHook = std::string (*)(std::string_view fileName);

    Lua(std::string uniqueID, std::initializer_list<const char*> entryPoints = {});
    virtual ~Lua();

    std::string UniqueID;

    /// Maps the file name of a required module to its resource path.
    static std::string PathHook(std::string_view fileName);
    static void SetFileNameHook(FileNameHook hook);
    static void AddLuaSearchPath(lua_State* state, std::string_view path);

    /// `name` is what error messages call the script.
    bool LoadFromString(std::string_view script, std::string_view name = "script");

    /// A reference to the function of that name in the table on top of the stack.
    static int StoreMethod(lua_State* state, const std::string& name);
    int StoreMethod(const std::string& name);
    /// The same in the global table "functionTable", whatever the key.
    int StoreMethodFromTable(std::string_view tableKey, const std::string& name);

    static void CallMethod(lua_State* state, int reference, const LuaArguments& arguments,
                           LuaReturnParam* results);
    void CallFunction(int reference, const LuaArguments& arguments = {},
                      LuaReturnParam* results = nullptr);
    void CallFunction(std::string_view entryPoint, const LuaArguments& arguments = {},
                      LuaReturnParam* results = nullptr);

    static bool PushValue(lua_State* state, const LuaValue& value);
    static void PushNil(lua_State* state);
    static void PushBool(lua_State* state, bool value);
    static void PushInt(lua_State* state, int value);
    static void PushFloat(lua_State* state, float value);
    static void PushString(lua_State* state, std::string_view value);
    static void PushTable(lua_State* state, const LuaIntTable& table);
    static void PushTable(lua_State* state, const LuaTable& table);
    static void PushLightUserData(lua_State* state, void* value);

    /// Throws before the script is loaded.
    lua_State* State() const;

protected:
    /// Registers the host's native libraries.
    virtual void AddLibrary(lua_State*) {}
    /// Copies the entry points' references into the host's own fields.
    virtual bool PostLoadFunction() { return true; }
    virtual bool _CheckLoadStatus(int status);

    /// The reference of an entry point.
    int EntryPoint(std::string_view name) const;

private:
    static int Traceback(lua_State* state);

    bool CreateLua();
    bool PostLoad(int status);
    void InilaizeFunctionTable();

    std::unique_ptr<lua_State, void (*)(lua_State*)> _luaState;
    ScriptModuleTable _functionTable;
};

}  // namespace Kovra
