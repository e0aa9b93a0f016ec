/*
 * Gives a gimmick script its native functions and calls the script's five entry points. During a
 * load, AddLibrary registers the functions before the script runs, and PostLoadFunction then
 * copies the entry points' references into fields. A call from the script goes through Native and
 * Answer to one of the functions below, which returns a LuaValue; those that need the running game
 * look it up afresh. An exception from them becomes a script error.
 */
#include "actors/scripting/Gimmick.h"

#include "actors/scripting/LuaNative.h"
#include "board/cells/Tile.h"
#include "board/game/BaseGameData.h"
#include "board/game/GameDataManager.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/GamePlayScene.h"
#include "foundation/stages/GimmickData.h"
#include "foundation/tables/GimmickTables.h"

namespace Kovra {
namespace {

constexpr int StageID = 10;

// Builds the one layout of settings that a script sees, whichever row type they come from. Start
// and end are arguments because not every row type has them.
LuaTable ToTable(const auto& param, bool enable, LuaValue start, LuaValue end) {
    return {{"Enable", enable},
            {"Interval", param.Interval},
            {"SpawnCount", param.SpawnCount},
            {"SpawnHoleTime", param.SpawnHoleTime},
            {"OptionParam1", param.OptionParam1},
            {"OptionParam2", param.OptionParam2},
            {"Start", std::move(start)},
            {"End", std::move(end)}};
}

// A row of the table always counts as enabled.
LuaTable ToTable(const GimmickStatusParam& row) {
    return ToTable(row, true, row.Start, row.End);
}

// The check covers the game data too, so Game can dereference it without one of its own. Native
// turns the exception into a script error.
GameDataManager& Manager() {
    const Ref<GamePlayScene> scene = Main::Instance()->CurrentGamePlayScene();
    if (!scene || !scene->GameData()) throw Error("no game is being played");
    return *scene->GameDataManager;
}

BaseGameData& Game() {
    return *Manager().GameData();
}

GameFieldDataController& Board() {
    return Game().FieldDataController;
}

IRandom& Random() {
    return Game().GetRandomProvider().GetThreadRandom();
}

// The check is made on the full lua_Integer: after a cast to int, 4294967296 would have become 0
// and passed as the first cell. With 200 tiles, 0 to 199 are accepted.
int CellIndex(lua_State* state, int argument) {
    const lua_Integer index = luaL_checkinteger(state, argument);
    if (index < 0 || index >= Board().TileCount()) throw Error("cell {} is off the board", index);
    return static_cast<int>(index);
}

// Takes the cell from the script's first argument; a function that has it elsewhere calls
// CellIndex itself.
Tile& Cell(lua_State* state) {
    return Board().GetActorTile(CellIndex(state, 1));
}

LuaValue _GetStatus(lua_State* state) {
    const std::string id = luaL_checkstring(state, 1);
    const GimmickDataManager* table = Manager().GetGimmickDataManager();
    // A missing table and a missing row end in the same error.
    const GimmickStatusParam* row = table ? table->GetStatus(id) : nullptr;
    if (!row) throw Error("the gimmick table has no row \"{}\"", id);
    return ToTable(*row);
}

LuaValue _GetMoveRange(lua_State* state) {
    const std::string id = luaL_checkstring(state, 1);
    const std::vector<GimmickRangeData>* range = Manager().GetGimmickRange(id);
    if (!range) throw Error("the stage has no gimmick layer \"{}\"", id);

    LuaIntTable cells;
    // Keys start at 0, not at Lua's usual 1. Two cells arrive as [0] and [1], so ipairs would
    // visit only the second. An empty range gives an empty table and no error.
    for (int key = 0; const GimmickRangeData& cell : *range) {
        cells[key++] = LuaTable{{"Index", cell.Index}, {"Value", cell.Value}};
    }
    return cells;
}

LuaValue _GetTime(lua_State*) {
    return Game().Timer.NowTime();
}

LuaValue _GetDeltaTime(lua_State*) {
    return Game().Timer.DeltaTime();
}

LuaValue _GetPlayTime(lua_State*) {
    return Game().GetStagePlayTime();
}

LuaValue _GetStageID(lua_State*) {
    return StageID;
}

LuaValue _GetOzonCount(lua_State*) {
    return Game().GetOzonCount();
}

LuaValue _GetGameClearOzonCount(lua_State*) {
    return Game().GetGameClearOzonCount();
}

LuaValue _GetGameOverOzonCount(lua_State*) {
    return Game().GetGameOverOzonCount();
}

LuaValue _GetTileCount(lua_State*) {
    const Vector2 size = Game().GetStageSize();
    return size.x * size.y;
}

LuaValue _GetFieldWidth(lua_State*) {
    return Board().Width();
}

LuaValue _GetFieldHeight(lua_State*) {
    return Board().Height();
}

// The result is not checked against the board here; CellIndex does that when the script passes it
// to a function that takes a cell.
LuaValue _Convert2Dto1D(lua_State* state) {
    return Board().Convert2Dto1DTileIndex(luaL_checkint(state, 1), luaL_checkint(state, 2));
}

/// A native function has one result, so the script gets the row alone.
LuaValue _Convert1Dto2D(lua_State* state) {
    return Board().Convert1DTo2DTileIndex(CellIndex(state, 1)).Y;
}

LuaValue _GetHoleLevel(lua_State* state) {
    return static_cast<int>(Cell(state).GetHoleLevel());
}

LuaValue _HasHole(lua_State* state) {
    return Cell(state).HasHole();
}

// The script gets nil, and so no word on whether the hole grew.
LuaValue _GrowthHole(lua_State* state) {
    Cell(state).TryHoleLevelUp();
    return {};
}

LuaValue _SetDirectHole(lua_State*) {
    return {};
}

/// (creator, cell, unused, seconds)
LuaValue _SetReadyHole(lua_State* state) {
    const int index = CellIndex(state, 2);
    Board().AddReadyStateBuff(index, static_cast<float>(luaL_checknumber(state, 4)));
    return {};
}

LuaValue _HasReadyHole(lua_State* state) {
    return Cell(state).HasReadyHole();
}

LuaValue _RandomIntRange(lua_State* state) {
    return Random().Range(luaL_checkint(state, 1), luaL_checkint(state, 2));
}

LuaValue _RandomInt(lua_State*) {
    return Random().IntValue();
}

LuaValue _Print(lua_State* state) {
    // The text is an argument and not the format, so braces in it are printed as they are. A
    // number is accepted as text; nil or a table raises a script error.
    Log::Info("{}", luaL_checkstring(state, 1));
    return {};
}

// Adapts a function that returns a LuaValue to the form that Native takes. An empty LuaValue is
// pushed as nil, because the script's arguments may still be on the stack: without that push,
// Native would return the last of them as the result.
template <LuaValue (*Function)(lua_State*)>
void Answer(lua_State* state) {
    Lua::PushValue(state, Function(state));
}

// The list needs no closing null entry, since OpenNativeLibrary takes a span and would treat one
// as a function like the others.
constexpr luaL_Reg GimmickLibrary[] = {
    {"_GetStatus", Native<Answer<_GetStatus>>},
    {"_GetMoveRange", Native<Answer<_GetMoveRange>>},
    {"_GetTime", Native<Answer<_GetTime>>},
    {"_GetDeltaTime", Native<Answer<_GetDeltaTime>>},
    {"_GetPlayTime", Native<Answer<_GetPlayTime>>},
    {"_GetStageID", Native<Answer<_GetStageID>>},
    {"_GetOzonCount", Native<Answer<_GetOzonCount>>},
    {"_GetGameClearOzonCount", Native<Answer<_GetGameClearOzonCount>>},
    {"_GetGameOverOzonCount", Native<Answer<_GetGameOverOzonCount>>},
    {"_GetTileCount", Native<Answer<_GetTileCount>>},
    {"_GetFieldWidth", Native<Answer<_GetFieldWidth>>},
    {"_GetFieldHeight", Native<Answer<_GetFieldHeight>>},
    {"_Convert2Dto1D", Native<Answer<_Convert2Dto1D>>},
    {"_Convert1Dto2D", Native<Answer<_Convert1Dto2D>>},
    {"_GetHoleLevel", Native<Answer<_GetHoleLevel>>},
    {"_HasHole", Native<Answer<_HasHole>>},
    {"_GrowthHole", Native<Answer<_GrowthHole>>},
    {"_SetDirectHole", Native<Answer<_SetDirectHole>>},
    {"_SetReadyHole", Native<Answer<_SetReadyHole>>},
    {"_HasReadyHole", Native<Answer<_HasReadyHole>>},
    {"_RandomIntRange", Native<Answer<_RandomIntRange>>},
    {"_RandomInt", Native<Answer<_RandomInt>>},
    {"_Print", Native<Answer<_Print>>},
};

}  // namespace

// Loading throws unless the script's table has a function under each of these names.
// PostLoadFunction looks them up by the same spelling.
Gimmick::Gimmick(std::string uniqueID)
    : Lua(std::move(uniqueID), {"Start", "Update", "Destroy", "HoleLevelDown", "SetParams"}) {}

// Hands the script its own ID, which is the key that _GetStatus needs to find the layer's row.
// Before loading, this and the other calls throw, because CallFunction asks for State first.
void Gimmick::Start() {
    CallFunction(_startLuaFunctionIndex, {UniqueID});
}

void Gimmick::Update() {
    CallFunction(_updateLuaFunctionIndex);
}

void Gimmick::Destroy() {
    CallFunction(_destroyLuaFunctionIndex);
}

void Gimmick::HoleLevelDown(int index) {
    CallFunction(_holeLevelDownFunctionIndex, {index});
}

// The -1 values fill Start and End, so the script finds numbers there and not nil. The script gets
// a new Lua table built from the dictionary, so what it changes there doesn't come back here.
void Gimmick::SetParam(const GimmickTimeDataParam& param) {
    _functionArgsDictionary = ToTable(param, param.Enable, -1, -1);
    CallFunction(_setParams, {_functionArgsDictionary});
}

void Gimmick::SetParam(const GimmickStatusParam& param) {
    _functionArgsDictionary = ToTable(param);
    CallFunction(_setParams, {_functionArgsDictionary});
}

// Runs before the script's chunk, so the script can require the library in its first line. The dot
// in the name does no harm: require finds a registered name before a searcher can turn dots into
// slashes.
void Gimmick::AddLibrary(lua_State* state) {
    OpenNativeLibrary(state, "sif.cs", GimmickLibrary);
}

// The references are filled in just before this runs. Keeping them in fields spares each call the
// search by name, and a new load replaces them.
bool Gimmick::PostLoadFunction() {
    _startLuaFunctionIndex = EntryPoint("Start");
    _updateLuaFunctionIndex = EntryPoint("Update");
    _destroyLuaFunctionIndex = EntryPoint("Destroy");
    _holeLevelDownFunctionIndex = EntryPoint("HoleLevelDown");
    _setParams = EntryPoint("SetParams");
    return true;
}

}  // namespace Kovra
