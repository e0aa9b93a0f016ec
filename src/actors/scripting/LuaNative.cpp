/*
 * Moves values from the Lua stack into typed lists and registers native libraries.
 */
#include "actors/scripting/LuaNative.h"

namespace Kovra {

namespace {

// Positions are lost: ("a", 5, true) puts one value in each of three lists. Whole numbers above
// 16777216 can lose digits as floats, and tables and functions are dropped.
void AppendValue(LuaValueLists& lists, lua_State* state, int index) {
    switch (lua_type(state, index)) {
        case LUA_TBOOLEAN:
            lists.BoolList.push_back(lua_toboolean(state, index));
            break;
        case LUA_TNUMBER:
            lists.FloatList.push_back(static_cast<float>(lua_tonumber(state, index)));
            break;
        case LUA_TSTRING: {
            std::size_t length = 0;
            const char* text = lua_tolstring(state, index, &length);
            lists.StringList.emplace_back(text, length);
            break;
        }
    }
}

}  // namespace

void LuaArgeParserFromLua::Parse(LuaArgesParam& arguments, lua_State* state) {
    arguments.AllClear();
    for (int index = 1; index <= lua_gettop(state); ++index) {
        if (lua_isnil(state, index)) arguments.IntList.push_back(0);
        AppendValue(arguments, state, index);
    }
}

void LuaReturnParamFromLua::Parse(LuaReturnParam& results, lua_State* state) {
    results.AllClear();
    // Negative indices count from the top, so with two results -2 is the first and -1 the last,
    // whatever lies below them.
    for (int index = -results.ReturnNumber; index < 0; ++index) AppendValue(results, state, index);
    lua_pop(state, results.ReturnNumber);
}

void OpenNativeLibrary(lua_State* state, const char* name, std::span<const luaL_Reg> functions) {
    // This is the table that require checks first, so no searcher runs for the name.
    luaL_getsubtable(state, LUA_REGISTRYINDEX, "_LOADED");
    lua_newtable(state);
    for (const luaL_Reg& entry : functions) {
        lua_pushcfunction(state, entry.func);
        lua_setfield(state, -2, entry.name);
    }
    lua_setfield(state, -2, name);
    lua_pop(state, 1);
}

}  // namespace Kovra
