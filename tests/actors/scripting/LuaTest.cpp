#include "actors/scripting/Lua.h"
#include "actors/scripting/LuaNative.h"
#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

LuaArgesParam received;

void Receive(lua_State* state) {
    LuaArgeParserFromLua::Parse(received, state);
}

void Refuse(lua_State*) {
    throw Error("refused");
}

class TestScript : public Lua {
public:
    TestScript() : Lua("test", {"Start", "Update"}) {}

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
}

TEST_F(LuaTest, ValuesTravelBothWaysSortedByKind) {
    _script.Load(
        "local t = ... lib.Receive(nil, t.r, t.q, t.s, {}) "
        "return require('Test.Module').answer + t.p, nil, t.inner[2], 'dropped'");
    LuaReturnParam results;
    results.ReturnNumber = 3;
    const LuaTable table{
        {"p", 1}, {"q", 2.5f}, {"r", true}, {"s", "x"}, {"inner", LuaIntTable{{2, "two"}}}};
    _script.CallFunction("Update", {table}, &results);

    EXPECT_THAT(received.IntList, ElementsAre(0));
    EXPECT_THAT(received.BoolList, ElementsAre(true));
    EXPECT_THAT(received.FloatList, ElementsAre(2.5f));
    EXPECT_THAT(received.StringList, ElementsAre("x"));
    EXPECT_THAT(results.FloatList, ElementsAre(43));
    EXPECT_THAT(results.StringList, ElementsAre("two"));
}

TEST_F(LuaTest, AFailingCallIsLoggedAndLeavesTheStackAsItWas) {
    _script.Load("if ... then return 7 end lib.Refuse()");
    LuaReturnParam results;
    for (int frame = 0; frame < 30; ++frame) {
        _script.CallFunction("Update", {true}, &results);
        _script.CallFunction("Update", {}, &results);
    }
    EXPECT_THAT(TakeErrors(),
                AllOf(SizeIs(30), Each(AllOf(HasSubstr("refused"), HasSubstr("stack traceback")))));
    EXPECT_TRUE(results.FloatList.empty());
    EXPECT_EQ(lua_gettop(_script.State()), 0);
}

}  // namespace
}  // namespace Kovra
