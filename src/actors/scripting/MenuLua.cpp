/*
 * Runs the start, update and end functions of a menu's script and lets the script choose the next
 * scene. A script's call reaches _LoadScene, which leaves the choice to the current menu's
 * processor, or _LoadStage, which goes to the scene loader itself. The hosts differ in the names
 * under which these functions can be required.
 */
#include "actors/scripting/MenuLua.h"

#include "actors/scripting/LuaNative.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/MenuScene.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/scenes/ScenePacket.h"
#include "menus/core/MenuProcessorBase.h"

namespace Kovra {

namespace {

// Keeps the strings alone, so other arguments don't hold a place: after (5, "x"), "x" is the first
// text.
std::vector<std::string> TextArguments(lua_State* state) {
    LuaArgesParam arguments;
    LuaArgeParserFromLua::Parse(arguments, state);
    return std::move(arguments.StringList);
}

MenuProcessorBase* CurrentMenuProcessor() {
    const Ref<MenuScene> scene = Main::Instance()->CurrentMenuScene();
    return scene ? scene->MenuProcessor() : nullptr;
}

// Neither load overrides a scene that the menu has already chosen: the first choice stands.
void _LoadScene(lua_State* state) {
    const std::vector<std::string> texts = TextArguments(state);
    MenuProcessorBase* processor = CurrentMenuProcessor();
    if (!processor || processor->HasChosenNextScene()) return;
    if (texts.empty()) throw Error("_LoadScene needs a scene name");

    // The name is checked first, so that a wrong one leaves the menu open.
    processor->ChooseNextScene(SceneLoader::ConvertSceneStringToSceneType(texts[0]));
}

void _LoadStage(lua_State* state) {
    // The first text is the stage and the second the scene; with fewer than two the scene is
    // SinglePlay.
    const std::vector<std::string> texts = TextArguments(state);
    const SceneType next = texts.size() > 1 ? SceneLoader::ConvertSceneStringToSceneType(texts[1])
                                            : SceneType::SinglePlay;
    const MenuProcessorBase* processor = CurrentMenuProcessor();
    // Unlike _LoadScene, this goes on when there is no menu processor.
    if (processor && processor->HasChosenNextScene()) return;
    SceneLoader& loader = *Main::Instance()->SceneLoader;
    if (!texts.empty()) {
        // The stage ID travels in a packet for the area map, stored as the previous scene's.
        auto packet = std::make_shared<ScenePacket>(SceneType::AreaMap);
        packet->SetPrameter(AreaMapLua::PACKET_NAME_STAGE_ID, texts[0]);
        loader.SetPrevScenePacket(std::move(packet));
    }
    loader.LoadScene(next, TransitionType::ScaleFade, Main::Instance()->CurrentScene);
}

constexpr luaL_Reg MenuLibrary[] = {{"_LoadScene", Native<_LoadScene>}};
constexpr luaL_Reg AreaMapLibrary[] = {{"_LoadStage", Native<_LoadStage>},
                                       {"_LoadScene", Native<_LoadScene>}};

}  // namespace

// Does nothing before loading, where CallFunction would throw. The script gets the processor as a
// bare pointer that it doesn't own.
void LifeCycleLua::Start(ProcessorBase* processor) {
    if (_startLuaFunctionIndex == NotLoaded) return;
    CallFunction(_startLuaFunctionIndex, {static_cast<void*>(processor)});
}

void LifeCycleLua::Update() {
    if (_updateLuaFunctionIndex != NotLoaded) CallFunction(_updateLuaFunctionIndex);
}

void LifeCycleLua::Destroy() {
    if (_destroyLuaFunctionIndex != NotLoaded) CallFunction(_destroyLuaFunctionIndex);
}

bool LifeCycleLua::PostLoadFunction() {
    _startLuaFunctionIndex = EntryPoint("Start");
    _updateLuaFunctionIndex = EntryPoint("Update");
    // The script's name for this is "End"; the host's list of entry points must hold it, or
    // EntryPoint throws.
    _destroyLuaFunctionIndex = EntryPoint("End");
    return true;
}

void MenuLua::AddLibrary(lua_State* state) {
    OpenNativeLibrary(state, "msif.cs", MenuLibrary);
}

void AreaMapLua::AddLibrary(lua_State* state) {
    OpenNativeLibrary(state, "asif.cs", AreaMapLibrary);
    // Under the menu's library name, area map scripts find _LoadStage as well.
    OpenNativeLibrary(state, "msif.cs", AreaMapLibrary);
}

void EnemyLua::AddLibrary(lua_State* state) {
    OpenNativeLibrary(state, "esif.cs", MenuLibrary);
}

}  // namespace Kovra
