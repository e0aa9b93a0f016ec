#pragma once

#include <exception>
#include <span>

#include <lua.hpp>

#include "actors/scripting/LuaValue.h"

/// What the native libraries of the script hosts are written with.
namespace Kovra {

struct LuaArgeParserFromLua {
    /// Reads all arguments of the running native function.
    static void Parse(LuaArgesParam& arguments, lua_State* state);
};

struct LuaReturnParamFromLua {
    /// Takes the results of a call off the stack.
    static void Parse(LuaReturnParam& results, lua_State* state);
};

/// Makes `Function` callable from a script. It has one result, the top of its stack, and what it
/// throws becomes a script error with a traceback.
template <void (*Function)(lua_State*)>
int Native(lua_State* state) {
    try {
        Function(state);
    } catch (const std::exception& error) {
        return luaL_error(state, "%s", error.what());
    }
    if (lua_gettop(state) == 0) lua_pushnil(state);
    return 1;
}

/// Lets scripts `require` the functions under `name`. No global is made.
void OpenNativeLibrary(lua_State* state, const char* name, std::span<const luaL_Reg> functions);

}  // namespace Kovra
