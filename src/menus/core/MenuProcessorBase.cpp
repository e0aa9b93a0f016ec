/*
 * Drives a menu scene through waking, starting and closing, with an optional Lua script beside it.
 * Commands go to functions of the script, UI events to registered actions, and sequence events to
 * the current menu scene. The first choice of a next scene ends the menu: input is switched off,
 * and later choices and commands are dropped.
 */
#include "menus/core/MenuProcessorBase.h"

#include "actors/scripting/MenuLua.h"
#include "board/input/InputManager.h"
#include "foundation/application/Main.h"
#include "foundation/events/EventExecutor.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/storage/LocalStorage.h"
#include "menus/core/BaseMenuData.h"

namespace Kovra {
namespace {

/// A script gets decimals in single precision.
LuaArguments ToLua(const std::vector<MenuArgument>& arguments) {
    LuaArguments values;
    for (const MenuArgument& argument : arguments) {
        std::visit(
            [&]<class T>(const T& value) {
                values.emplace_back(
                    static_cast<std::conditional_t<std::is_same_v<T, double>, float, T>>(value));
            },
            argument);
    }
    return values;
}

}  // namespace

MenuProcessorBase::MenuProcessorBase(std::string luaFileName, IProcessData* processData,
                                     SceneObjectContainerManager& sceneObjects)
    : ProcessorBase(processData, sceneObjects), _luaFileName(std::move(luaFileName)) {}

// Defined here, where MenuLua is a complete type, as deleting the script host requires.
MenuProcessorBase::~MenuProcessorBase() = default;

BaseMenuData* MenuProcessorBase::BaseMenuData() const {
    // Null when the scene's record is not a menu record.
    return dynamic_cast<Kovra::BaseMenuData*>(_processData);
}

Routine MenuProcessorBase::ProcessAwake() {
    // The script is loaded before the objects are first shown, but started only after the showing
    // cycle, when they are set up.
    CreateLua(this, _luaFileName);
    // The first showing wakes and starts the objects; the second finds them all set up.
    for (const bool isShown : {true, false, true}) {
        _sceneObjects.EnableSceneObjects(isShown);
        co_await NextFrame{};
    }
    StartLua();
    co_await NextFrame{};
}

Routine MenuProcessorBase::ProcessStart() {
    return Announce(SequenceEventType::EarlyStart, SequenceEventType::Start);
}

Routine MenuProcessorBase::ProcessClose() {
    co_await Announce(SequenceEventType::EarlyEnd, SequenceEventType::End);
    // The script is destroyed only after both end events have gone out and a frame has passed.
    DestroyLua();
    co_await NextFrame{};
}

// The waits put the two events in different frames, so what the early one sets off has a frame to
// settle before the main one. The last wait does the same for whatever follows.
Routine MenuProcessorBase::Announce(SequenceEventType early, SequenceEventType main) {
    co_await NextFrame{};
    ExecGameEvent(EventType::Sequence, SequenceEventParam::Create(early), PlayerType::I);
    co_await NextFrame{};
    ExecGameEvent(EventType::Sequence, SequenceEventParam::Create(main), PlayerType::I);
    co_await NextFrame{};
}

// Its close takes some frames before the loader covers the screen, and in them no control of the
// menu may act any more: one that starts a video or spends a life would do it for the next scene.
void MenuProcessorBase::SetFinish() {
    _isFinish = true;
    if (const Ref<InputManager> input = InputManager::Instance()) input->SetEnableInput(false);
}

bool MenuProcessorBase::HasChosenNextScene() const {
    // A load that a command asked for directly leaves the menu unfinished, but the loader busy.
    return _isFinish || Main::Instance()->SceneLoader->IsBusy();
}

void MenuProcessorBase::ChooseNextScene(SceneType next) {
    // If two buttons fire in one frame, the first sets the scene and the finish flag, and the
    // second returns here.
    if (HasChosenNextScene()) return;
    NextLoadSceneType = next;
    SetFinish();
}

void MenuProcessorBase::RunCommand(const std::string& commandName,
                                   const std::vector<MenuArgument>& arguments) {
    if (!IsEnableLua() || HasChosenNextScene()) return;
    // Each name is looked up in the script's functionTable once, and the number returned is reused
    // for later calls.
    if (!_luaFunctionCache.contains(commandName)) {
        const int function = _menuLuaObject->StoreMethodFromTable("functionTable", commandName);
        _luaFunctionCache[commandName] = function;
    }
    _menuLuaObject->CallFunction(_luaFunctionCache[commandName], ToLua(arguments));
}

void MenuProcessorBase::OnUIEvent(const std::string& eventName) {
    const auto action = _uiEventActionDictionary.find(eventName);
    // A name without a registered action is ignored.
    if (action != _uiEventActionDictionary.end()) action->second();
}

void MenuProcessorBase::ExecGameEvent(EventType eventType, IEventParam&& param,
                                      PlayerType playerType) {
    // The parameter is usually a temporary of the caller, so its address is good only during this
    // call and a handler must not keep it. A current menu scene must exist.
    Main::Instance()->CurrentMenuScene()->EventExecutor->Exec(playerType, eventType, &param);
}

void MenuProcessorBase::StartLua() {
    if (IsEnableLua()) _menuLuaObject->Start(this);
}

void MenuProcessorBase::UpdateLua() {
    if (IsEnableLua()) _menuLuaObject->Update();
}

void MenuProcessorBase::DestroyLua() {
    if (IsEnableLua()) _menuLuaObject->Destroy();
}

void MenuProcessorBase::CreateLua(MenuProcessorBase* processor, const std::string& luaFileName) {
    LoadLua(std::make_unique<MenuLua>(processor), luaFileName);
}

void MenuProcessorBase::LoadLua(std::unique_ptr<MenuLua> host, const std::string& luaFileName) {
    // An empty name means a menu without a script: the host is dropped, and the script steps do
    // nothing.
    if (luaFileName.empty()) return;
    host->LoadFromString(LocalStorage::LoadLocalTextAsset(luaFileName), luaFileName);
    // Stored only after loading, so a load that throws leaves no half-loaded script behind.
    _menuLuaObject = std::move(host);
}

void MenuProcessorBase::DropPendingPacket() {
    Main::Instance()->SceneLoader->SetPrevScenePacket(nullptr);
}

}  // namespace Kovra
