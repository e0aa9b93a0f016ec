/*
 * Runs Lua sources and turns what they return into JSON text. EvaluateLua opens an interpreter,
 * runs the prelude and the job's source, and passes the source's result through the function that
 * the prelude returned; JsonConverter then walks the final value on the Lua stack. Each script,
 * including those that require finds, is read through Load and so through the job, which makes it
 * an input. Failures of Lua and of the conversion surface as Error.
 */
#include "packer/LuaEvaluator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <lua.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "packer/Job.h"

namespace Kovra::Packing {

namespace {

constexpr const char* Prelude = "Scene/Kit/prelude.lua";
constexpr int MaxDepth = 200;

using State = std::unique_ptr<lua_State, decltype(&lua_close)>;

void Check(lua_State* lua, int status) {
    if (status == LUA_OK) return;
    const char* message = lua_tostring(lua, -1);
    throw Error("{}", message ? message : "an error without a message");
}

/// Pushes the compiled source, or else the compiler's message.
int Load(lua_State* lua, Job& job, const std::string& source) {
    const std::string text = job.Read(source);
    // The "@" marks the name as a file, so messages begin with the path and line, like
    // "Data/a.lua:3:". Mode "t" takes text only and refuses precompiled chunks.
    return luaL_loadbufferx(lua, text.data(), text.size(), ("@" + source).c_str(), "t");
}

/// What `require` searches with: "Kit.ui" is Scene/Kit/ui.lua, "Data.Kit.x" is Data/Kit/x.lua.
int FindModule(lua_State* lua) {
    Job& job = *static_cast<Job*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const std::string module = luaL_checkstring(lua, 1);
    std::string source = module;
    std::ranges::replace(source, '.', '/');
    source = (module.starts_with("Kit.") ? "Scene/" : "") + source + ".lua";
    // Use notes the module even when it is missing. A script that catches this error with pcall
    // still depends on it, and runs again once the module appears.
    if (!exists(job.Use(source))) {
        return luaL_error(lua, "no module \"%s\" (%s)", module.c_str(), source.c_str());
    }
    return Load(lua, job, source) == LUA_OK ? 1 : lua_error(lua);
}

State OpenState(Job& job) {
    State state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    // What these read would escape the job's list of inputs.
    for (const char* name : {"io", "os", "dofile", "loadfile"}) {
        lua_pushnil(lua);
        lua_setglobal(lua, name);
    }
    // Replacing the whole list leaves FindModule as the only searcher, so package.path and C
    // libraries are not consulted. The job travels as a bare pointer and must outlive the state.
    lua_getglobal(lua, "package");
    lua_newtable(lua);
    lua_pushlightuserdata(lua, &job);
    lua_pushcclosure(lua, FindModule, 1);
    lua_rawseti(lua, -2, 1);
    lua_setfield(lua, -2, "searchers");
    lua_pop(lua, 1);
    return state;
}

/// Turns the value on top of the stack into JSON, keeping track of where it is for error messages.
class JsonConverter {
public:
    explicit JsonConverter(lua_State* lua) : _lua(lua) {}

    nlohmann::json Convert() {
        switch (lua_type(_lua, -1)) {
            case LUA_TBOOLEAN:
                return lua_toboolean(_lua, -1) != 0;
            case LUA_TNUMBER:
                return ConvertNumber(lua_tonumber(_lua, -1));
            case LUA_TSTRING:
                return std::string(lua_tostring(_lua, -1), lua_rawlen(_lua, -1));
            case LUA_TTABLE:
                return ConvertTable();
            default:
                Fail(std::string("is a ") + luaL_typename(_lua, -1));
        }
    }

private:
    nlohmann::json ConvertNumber(double number) const {
        if (!std::isfinite(number)) Fail("is not a finite number");
        // Up to 2^53 a double holds whole numbers exactly, so 3.0 becomes 3, while 0.5 and larger
        // values stay floating point.
        const bool isWhole = number == std::trunc(number) && std::abs(number) <= 0x1p53;
        return isWhole ? nlohmann::json(static_cast<std::int64_t>(number)) : nlohmann::json(number);
    }

    nlohmann::json ConvertTable() {
        // A table that contains itself would recurse without end; the depth limit stops it. The
        // stack check makes room for the key and value of each further level.
        if (_trail.size() > MaxDepth || !lua_checkstack(_lua, 4)) Fail("is nested too deeply");
        const std::string label = Label();
        auto fields = nlohmann::json::object();
        int indexCount = 0;
        for (lua_pushnil(_lua); lua_next(_lua, -2); lua_pop(_lua, 1)) {
            // lua_tostring would change a number key in place and confuse lua_next, so the type is
            // tested first.
            if (lua_type(_lua, -2) != LUA_TSTRING) {
                ++indexCount;
                continue;
            }
            const std::string key = lua_tostring(_lua, -2);
            const bool isStructure = key == "objects" || key == "children" || key == "components";
            // In a message, the named structure replaces these keys: "Main/Panel/Image.color.x is
            // not a finite number" passes through objects and components without naming them.
            fields[key] = ConvertAt(isStructure ? label : label + "." + key);
        }
        if (fields.empty()) return ConvertList(indexCount);
        if (indexCount > 0) Fail("mixes named fields with list entries", label);
        return fields;
    }

    nlohmann::json ConvertList(int count) {
        auto list = nlohmann::json::array();
        for (int index = 1; index <= count; ++index) {
            lua_rawgeti(_lua, -1, index);
            // The keys were only counted: with entries 1 and 3 the count is 2, and the gap shows
            // at entry 2.
            if (lua_isnil(_lua, -1)) Fail(fmt::format("is a list without entry {}", index));
            list.push_back(ConvertAt(""));
            lua_pop(_lua, 1);
        }
        return list;
    }

    nlohmann::json ConvertAt(std::string step) {
        _trail.push_back(std::move(step));
        nlohmann::json value = Convert();
        _trail.pop_back();
        return value;
    }

    /// "/Image" for a component, "/Panel" for an object, else nothing.
    std::string Label() const {
        std::string label;
        for (const char* key : {"name", "$type"}) {
            lua_getfield(_lua, -1, key);
            if (lua_type(_lua, -1) == LUA_TSTRING)
                label = std::string("/") + lua_tostring(_lua, -1);
            lua_pop(_lua, 1);
        }
        return label;
    }

    [[noreturn]] void Fail(const std::string& problem, const std::string& lastStep = "") const {
        std::string place;
        for (const std::string& step : _trail) place += step;
        place += lastStep;
        throw Error("{} {}", place.empty() ? "the result" : place.substr(1), problem);
    }

    lua_State* _lua;
    std::vector<std::string> _trail;
};

}  // namespace

Evaluation EvaluateLua(Job& job) {
    const State state = OpenState(job);
    lua_State* lua = state.get();
    for (const std::string& source : {std::string(Prelude), job.Name()}) {
        Check(lua, Load(lua, job, source));
        // Leaves one result on the stack. After both rounds the prelude's function lies below the
        // source's result, just as the next lua_pcall needs them.
        Check(lua, lua_pcall(lua, 0, 1, 0));
    }
    // The prelude returned the function that finishes what the source returned.
    Check(lua, lua_pcall(lua, 1, 2, 0));
    const bool isDeclared = lua_toboolean(lua, -1);
    lua_pop(lua, 1);
    return {JsonConverter(lua).Convert().dump(), isDeclared};
}

void CheckLuaSyntax(Job& job) {
    // Compiling runs nothing, so no libraries are opened.
    const State state(luaL_newstate(), lua_close);
    Check(state.get(), Load(state.get(), job, job.Name()));
}

}  // namespace Kovra::Packing
