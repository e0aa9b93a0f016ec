/*
 * Runs one script in an interpreter of its own and calls the functions that it returns.
 * LoadFromString creates the interpreter, lets the host add its libraries, runs the chunk and
 * stores a registry reference for each entry point, by which CallFunction later finds the
 * function. Values go in through PushValue and come back through LuaReturnParam. Where a
 * StackGuard is used, the Lua stack returns to its height even when the function throws. The file
 * name hook is shared by all interpreters.
 */
#include "actors/scripting/Lua.h"

#include <ranges>

#include "actors/scripting/LuaNative.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "foundation/storage/LocalStorage.h"

namespace Kovra {

namespace {

Lua::FileNameHook fileNameHook = nullptr;

/// Puts the stack back to the height that it had.
class StackGuard {
public:
    explicit StackGuard(lua_State* state) : _state(state), _height(lua_gettop(state)) {}
    ~StackGuard() { lua_settop(_state, _height); }

private:
    lua_State* _state;
    int _height;
};

std::string TopAsText(lua_State* state) {
    const char* text = lua_tostring(state, -1);
    return text ? text : "(no error message)";
}

// The "@" marks the name as a file name, so errors read "name:line:". Mode "t" accepts source text
// alone; a precompiled chunk gives an error status. The chunk or the error message is left on top
// of the stack.
int LoadChunk(lua_State* state, std::string_view script, std::string_view name) {
    return luaL_loadbufferx(state, script.data(), script.size(), fmt::format("@{}", name).c_str(),
                            "t");
}

/// Takes the place of the search for module files: modules are encrypted resources.
void SearchModule(lua_State* state) {
    // With the path "?.lua", require("a.b") looks for "a/b.lua", which PathHook, if set, turns
    // into "Lua/a/b".
    const char* name = luaL_gsub(state, luaL_checkstring(state, 1), ".", "/");
    // The upvalue is the package table, so paths added after the setup count too.
    lua_getfield(state, lua_upvalueindex(1), "path");
    const std::string patterns = TopAsText(state);
    std::string tried;
    for (const auto pattern : std::views::split(patterns, ';')) {
        const std::string fileName =
            luaL_gsub(state, std::string(pattern.begin(), pattern.end()).c_str(), "?", name);
        lua_pop(state, 1);
        const std::string path = fileNameHook ? fileNameHook(fileName) : fileName;
        if (Resources::Exists(path)) {
            const std::string script = LocalStorage::LoadLocalTextAsset(path);
            // A module that exists but doesn't compile ends the require with its own error, and no
            // further pattern is tried.
            if (LoadChunk(state, script, path) != LUA_OK) lua_error(state);
            return;
        }
        tried += fmt::format("\n\tno resource '{}'", path);
    }
    // A string in place of a loader tells require that nothing was found, and it becomes part of
    // the error message.
    Lua::PushString(state, tried);
}

void InstallModuleSearch(lua_State* state) {
    const StackGuard guard(state);
    lua_getglobal(state, "package");
    lua_pushliteral(state, "?.lua");
    lua_setfield(state, -2, "path");

    // Only the first of the standard searchers stays; the others look on the disk.
    lua_newtable(state);
    lua_getfield(state, -2, "searchers");
    lua_rawgeti(state, -1, 1);
    lua_rawseti(state, -3, 1);
    lua_pop(state, 1);
    lua_pushvalue(state, -2);
    lua_pushcclosure(state, Native<SearchModule>, 1);
    lua_rawseti(state, -2, 2);
    lua_setfield(state, -2, "searchers");
}

void PushEntries(lua_State* state, const auto& table) {
    // Three slots hold the table, a key and a value. Nested tables come back here through
    // PushValue, so each level asks for its own.
    luaL_checkstack(state, 3, "a table is nested too deeply");
    lua_newtable(state);
    for (const auto& [key, value] : table) {
        Lua::PushValue(state, key);
        Lua::PushValue(state, value);
        // A nil value leaves its key out of the table.
        lua_rawset(state, -3);
    }
}

}  // namespace

Lua::Lua(std::string uniqueID, std::initializer_list<const char*> entryPoints)
    : UniqueID(std::move(uniqueID)), _luaState(nullptr, &lua_close) {
    for (const char* name : entryPoints) _functionTable.emplace_back(name, NotLoaded);
}

// Closing the interpreter frees the stored references with it, so none is released singly.
Lua::~Lua() = default;

std::string Lua::PathHook(std::string_view fileName) {
    if (fileName.ends_with(".lua")) fileName.remove_suffix(4);
    return std::filesystem::path("Lua") / fileName;
}

void Lua::SetFileNameHook(FileNameHook hook) {
    fileNameHook = hook;
}

void Lua::AddLuaSearchPath(lua_State* state, std::string_view path) {
    const StackGuard guard(state);
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "path");
    PushString(state, fmt::format("{};{}", TopAsText(state), path));
    lua_setfield(state, -3, "path");
}

bool Lua::LoadFromString(std::string_view script, std::string_view name) {
    CreateLua();
    const StackGuard guard(State());
    const int status = LoadChunk(State(), script, name);
    // If loading fails, the chunk isn't run and the message stays on top for PostLoad. A script
    // that returns several values must return the table last, as only the top one is looked at.
    return PostLoad(status == LUA_OK ? lua_pcall(State(), 0, LUA_MULTRET, 0) : status);
}

int Lua::StoreMethod(lua_State* state, const std::string& name) {
    const StackGuard guard(state);
    // Nil in place of a field lets one check catch both a missing table and a missing function.
    lua_istable(state, -1) ? lua_getfield(state, -1, name.c_str()) : lua_pushnil(state);
    if (!lua_isfunction(state, -1)) throw Error("method {} not found!", name);
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

int Lua::StoreMethod(const std::string& name) {
    return StoreMethod(State(), name);
}

int Lua::StoreMethodFromTable(std::string_view, const std::string& name) {
    const StackGuard guard(State());
    lua_getglobal(State(), "functionTable");
    return StoreMethod(name);
}

void Lua::CallMethod(lua_State* state, int reference, const LuaArguments& arguments,
                     LuaReturnParam* results) {
    const StackGuard guard(state);
    const int argumentCount = static_cast<int>(arguments.size());
    const int resultCount = results ? results->ReturnNumber : 0;
    // The two extra slots are for the handler and the function: two arguments and one result need
    // five.
    if (!lua_checkstack(state, argumentCount + resultCount + 2)) throw Error("Too many arguments");

    lua_pushcfunction(state, Traceback);
    const int handler = lua_gettop(state);
    lua_rawgeti(state, LUA_REGISTRYINDEX, reference);
    for (const LuaValue& argument : arguments) PushValue(state, argument);

    if (lua_pcall(state, argumentCount, resultCount, handler) != LUA_OK) {
        Log::Error("{}", TopAsText(state));
        if (results) results->AllClear();
    } else if (results) {
        LuaReturnParamFromLua::Parse(*results, state);
    }
}

void Lua::CallFunction(int reference, const LuaArguments& arguments, LuaReturnParam* results) {
    CallMethod(State(), reference, arguments, results);
}

void Lua::CallFunction(std::string_view entryPoint, const LuaArguments& arguments,
                       LuaReturnParam* results) {
    CallFunction(EntryPoint(entryPoint), arguments, results);
}

bool Lua::PushValue(lua_State* state, const LuaValue& value) {
    struct Pusher {
        lua_State* State;
        void operator()(std::monostate) const { PushNil(State); }
        void operator()(bool flag) const { PushBool(State, flag); }
        void operator()(int number) const { PushInt(State, number); }
        void operator()(float number) const { PushFloat(State, number); }
        void operator()(const std::string& text) const { PushString(State, text); }
        void operator()(const LuaIntTable& table) const { PushTable(State, table); }
        void operator()(const LuaTable& table) const { PushTable(State, table); }
        void operator()(void* pointer) const { PushLightUserData(State, pointer); }
    };
    std::visit(Pusher{state}, value);
    return true;
}

void Lua::PushNil(lua_State* state) {
    lua_pushnil(state);
}

void Lua::PushBool(lua_State* state, bool value) {
    lua_pushboolean(state, value);
}

void Lua::PushInt(lua_State* state, int value) {
    lua_pushinteger(state, value);
}

void Lua::PushFloat(lua_State* state, float value) {
    lua_pushnumber(state, value);
}

void Lua::PushString(lua_State* state, std::string_view value) {
    // An empty view may hold a null pointer, so a literal takes its place. Passing the length
    // keeps zero bytes in the text.
    lua_pushlstring(state, value.empty() ? "" : value.data(), value.size());
}

void Lua::PushTable(lua_State* state, const LuaIntTable& table) {
    PushEntries(state, table);
}

void Lua::PushTable(lua_State* state, const LuaTable& table) {
    PushEntries(state, table);
}

void Lua::PushLightUserData(lua_State* state, void* value) {
    lua_pushlightuserdata(state, value);
}

lua_State* Lua::State() const {
    if (!_luaState) throw Error("The script \"{}\" is not loaded", UniqueID);
    return _luaState.get();
}

bool Lua::_CheckLoadStatus(int status) {
    if (status != LUA_OK) throw Error("{}", TopAsText(State()));
    if (lua_gettop(State()) == 0 || !lua_istable(State(), -1)) {
        throw Error("framework main's return value is not a table");
    }
    return true;
}

int Lua::EntryPoint(std::string_view name) const {
    const auto found =
        std::ranges::find(_functionTable, name, &ScriptModuleTable::value_type::first);
    if (found == _functionTable.end()) throw Error("method {} not found!", name);
    return found->second;
}

// Runs as the error handler, while the failed call's frames are still there to trace. Level 1
// leaves out this function. A nil error is returned as it is, and TopAsText then supplies the
// text.
int Lua::Traceback(lua_State* state) {
    if (const char* message = lua_tostring(state, 1)) {
        luaL_traceback(state, state, message, 1);
    } else if (!lua_isnoneornil(state, 1) && !luaL_callmeta(state, 1, "__tostring")) {
        lua_pushliteral(state, "(no error message)");
    }
    return 1;
}

// Called from the load and not from the constructor, where the virtual AddLibrary would not reach
// the derived class. The standard libraries come first, because InstallModuleSearch changes the
// package table that they make.
bool Lua::CreateLua() {
    _luaState.reset(luaL_newstate());
    luaL_openlibs(State());
    InstallModuleSearch(State());
    AddLibrary(State());
    return true;
}

bool Lua::PostLoad(int status) {
    if (!_CheckLoadStatus(status)) return false;
    InilaizeFunctionTable();
    return PostLoadFunction();
}

// Needs the script's table on top; StoreMethod leaves it there, so all names are read from the
// same one.
void Lua::InilaizeFunctionTable() {
    for (auto& [name, reference] : _functionTable) reference = StoreMethod(name);
}

}  // namespace Kovra
