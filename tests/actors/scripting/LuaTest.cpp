/*
 * These tests check what passes between Lua scripts and the C++ that hosts them. Short script
 * bodies are formatted into complete scripts, loaded from a string and run; what a script hands
 * back lands in a shared global that a native function fills, or in the result parameter of the
 * call. The first fixture keeps one script host with a small library of its own on an empty scene.
 * The second makes a new host for each script on the title scene, then steps the game to see which
 * scene the script's request leads to.
 */
#include "actors/scripting/Lua.h"
#include "actors/scripting/LuaNative.h"
#include "actors/scripting/MenuLua.h"
#include "drive/Driver.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Receive gets nothing but the Lua state, so it leaves what it parsed here for the test to read
// after the call.
LuaArgesParam received;

void Receive(lua_State* state) {
    LuaArgeParserFromLua::Parse(received, state);
}

// The exception starts in C++ below a Lua call, and has to come out as a logged error with a Lua
// traceback.
void Refuse(lua_State*) {
    throw Error("refused");
}

class TestScript : public Lua {
public:
    TestScript() : Lua("test", {"Start", "Update"}) {}

    // The doubled braces are fmt's escapes for single ones. The body becomes a function with
    // varargs, so it reads the call's arguments from `...` and the library from `lib`.
    void Load(std::string_view updateBody) {
        LoadFromString(
            fmt::format("local lib = require 'test.cs' return {{ Start = print, Update = "
                        "function(...) {} end }}",
                        updateBody));
    }

private:
    void AddLibrary(lua_State* state) override {
        const luaL_Reg library[] = {{"Receive", Native<Receive>}, {"Refuse", Native<Refuse>}};
        OpenNativeLibrary(state, "test.cs", library);
    }
};

class LuaTest : public LoggedTest {
protected:
    Driver _game{{.Scene = "Test/Empty"}};
    TestScript _script;
};

TEST_F(LuaTest, AScriptMustReturnItsEntryPoints) {
    const std::pair<const char*, const char*> cases[] = {
        {"return 3", "framework main's return value is not a table"},
        {"", "framework main's return value is not a table"},
        {"return { Start = print }", "method Update not found!"},
        {"return {", "script:1:"},
        {"require 'Missing'", "no resource 'Lua/Missing'"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { _script.LoadFromString(text); }, ThrowsWith(message));
    }

    // The script gives the global functionTable a function as its value, and must load all the
    // same.
    _script.LoadFromString("functionTable = print return { Start = print, Update = print }");
    EXPECT_THAT([&] { _script.StoreMethodFromTable("", "Go"); },
                ThrowsWith("method Go not found!"));
}

TEST_F(LuaTest, ValuesTravelBothWaysSortedByKind) {
    // Four values come back: the module's answer plus 1, a nil, the entry at integer key 2, and
    // one too many.
    _script.Load(
        "local t = ... lib.Receive(nil, t.r, t.q, t.s, {}) "
        "return require('Test.Module').answer + t.p, nil, t.inner[2], 'dropped'");
    LuaReturnParam results;
    // With three values asked for, the fourth, 'dropped', must not reach StringList.
    results.ReturnNumber = 3;
    const LuaTable table{
        {"p", 1}, {"q", 2.5f}, {"r", true}, {"s", "x"}, {"inner", LuaIntTable{{2, "two"}}}};
    _script.CallFunction("Update", {table}, &results);

    // The nil and the empty table together leave a single 0 here; the other three arguments go to
    // the lists of their own kinds.
    EXPECT_THAT(received.IntList, ElementsAre(0));
    EXPECT_THAT(received.BoolList, ElementsAre(true));
    EXPECT_THAT(received.FloatList, ElementsAre(2.5f));
    EXPECT_THAT(received.StringList, ElementsAre("x"));
    EXPECT_THAT(results.FloatList, ElementsAre(43));
    EXPECT_THAT(results.StringList, ElementsAre("two"));
}

TEST_F(LuaTest, AFailingCallIsLoggedAndLeavesTheStackAsItWas) {
    // Given true, the body returns 7 before it gets to Refuse; given nothing, `...` is nil and the
    // call fails. Each round so has one good and one failing call.
    _script.Load("if ... then return 7 end lib.Refuse()");
    LuaReturnParam results;
    for (int frame = 0; frame < 30; ++frame) {
        _script.CallFunction("Update", {true}, &results);
        _script.CallFunction("Update", {}, &results);
    }
    EXPECT_THAT(TakeErrors(),
                AllOf(SizeIs(30), Each(AllOf(HasSubstr("refused"), HasSubstr("stack traceback")))));
    EXPECT_TRUE(results.FloatList.empty());
    // After 60 calls, a slot left behind by either kind of call would show here.
    EXPECT_EQ(lua_gettop(_script.State()), 0);
}

class MenuLuaTest : public LoggedTest {
protected:
    template <class Host>
    void Run(std::string_view startBody) {
        // The host is gone when Run returns, so a scene that its script asked for is reached by
        // the later steps of the game.
        Host host(nullptr);
        host.LoadFromString(
            fmt::format("local lib = require 'msif.cs' "
                        "return {{ Start = function() {} end, Update = print, End = print }}",
                        startBody));
        host.Start(nullptr);
    }

    std::string StageID() const {
        return Main::Instance()->SceneLoader->GetParameterFromPrevScenePacket<std::string>(
            "", "STAGE_ID");
    }

    Driver _game{{.Scene = "StandAloneTitle"}};
};

TEST_F(MenuLuaTest, TheFirstGoodSceneNameStandsAndNoneCountsDuringATransition) {
    _game.Step(30);
    Run<MenuLua>("lib._LoadScene('Nowhere')");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Nowhere\" is not a scene type")));
    // A wrong name must start no transition at all, so the game stays idle for 30 frames.
    EXPECT_FALSE(_game.StepUntil([&] { return _game.IsBusy(); }, 30));

    // The assert shows that the library of MenuLua has no _LoadStage. Of the two good names,
    // MissionList comes first and stands.
    Run<MenuLua>(
        "assert(not lib._LoadStage) lib._LoadScene('MissionList') lib._LoadScene('Ending')");
    ASSERT_TRUE(_game.StepUntil([&] { return _game.Scene() == "MissionList"; }));
    // One frame after the scene has changed, a request is still dropped. The 120 frames that
    // follow show that it isn't merely put off.
    _game.Step();
    Run<MenuLua>("lib._LoadScene('StandAloneTitle')");
    _game.Step(120);
    EXPECT_EQ(_game.Scene(), "MissionList");
}

TEST_F(MenuLuaTest, AStageIsHandedOnInANewPacketAndWithoutOneThePacketStays) {
    _game.Step(30);
    Run<AreaMapLua>("require('asif.cs')._LoadStage('000100001', 'MissionList')");
    _game.WaitForScene("MissionList");
    EXPECT_EQ(StageID(), "000100001");

    // Without a stage the game goes to SinglePlay, and the stage handed on before is still the one
    // that is read.
    Run<AreaMapLua>("lib._LoadStage()");
    _game.WaitForScene("SinglePlay");
    EXPECT_EQ(StageID(), "000100001");
}

TEST_F(MenuLuaTest, NeitherLoadOverridesTheSceneThatTheMenuHasChosen) {
    _game.Step(30);
    // Three requests come from one script, and both the scene and the stage of the first must
    // stand. The second script below turns the order round: a plain scene first, then a stage.
    Run<AreaMapLua>(
        "lib._LoadStage('000100002', 'MissionList') lib._LoadStage('000100003') "
        "lib._LoadScene('Ending')");
    _game.WaitForScene("MissionList");
    EXPECT_EQ(StageID(), "000100002");

    _game.Step(30);
    Run<AreaMapLua>("lib._LoadScene('StandAloneTitle') lib._LoadStage('000100001')");
    _game.WaitForScene("StandAloneTitle");
}

}  // namespace
}  // namespace Kovra
