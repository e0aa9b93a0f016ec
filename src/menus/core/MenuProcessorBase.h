#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/application/PlayerType.h"
#include "foundation/events/EventParams.h"
#include "foundation/scenes/MenuScene.h"
#include "foundation/scenes/ProcessorBase.h"

namespace Kovra {

class BaseMenuData;
class MenuLua;

/// The base of every menu's processor. It hosts the menu's script, shows the scene's objects,
/// announces the menu's start and end, and hands the buttons' commands to the script.
class MenuProcessorBase : public ProcessorBase {
public:
    /// With an empty `luaFileName` the menu has no script, and commands do nothing.
    MenuProcessorBase(std::string luaFileName, IProcessData* processData,
                      SceneObjectContainerManager& sceneObjects);
    ~MenuProcessorBase() override;

    /// Null when the scene has no menu record.
    Kovra::BaseMenuData* BaseMenuData() const;

    bool IsFinish() const override { return _isFinish; }
    /// Has the scene close this menu and load `NextLoadSceneType`. The menu takes no more touches
    /// from then on: the loader gives them back once the next scene is up.
    void SetFinish();
    /// True from the moment the menu has chosen its next scene, by finishing or by asking the
    /// loader itself, until that scene replaces it. Its commands then do nothing, so that a second
    /// press can't override the first while the menu closes.
    bool HasChosenNextScene() const;
    /// Finishes the menu towards that scene, unless it has already chosen one.
    void ChooseNextScene(SceneType next);

    Routine ProcessAwake() override;
    Routine ProcessStart() override;
    void ProcessUpdate() override { UpdateLua(); }
    Routine ProcessClose() override;

    /// Calls the function of that name in the script's "functionTable"; throws when there is none.
    /// Does nothing once the menu has chosen its next scene.
    void RunCommand(const std::string& commandName, const std::vector<MenuArgument>& arguments);
    void OnUIEvent(const std::string& eventName);
    /// Raises the event in the current menu scene.
    static void ExecGameEvent(EventType eventType, IEventParam&& param, PlayerType playerType);

    bool IsEnableLua() const { return _menuLuaObject != nullptr; }
    void StartLua();
    void UpdateLua();
    void DestroyLua();

protected:
    /// Does nothing for an empty path. A menu with another kind of host passes that to `LoadLua`.
    virtual void CreateLua(MenuProcessorBase* processor, const std::string& luaFileName);
    void LoadLua(std::unique_ptr<MenuLua> host, const std::string& luaFileName);
    /// For a menu that starts games: no stage or tour index of an earlier game may reach them.
    static void DropPendingPacket();

    std::map<std::string, std::function<void()>> _uiEventActionDictionary;

private:
    static Routine Announce(SequenceEventType early, SequenceEventType main);

    std::unique_ptr<MenuLua> _menuLuaObject;
    std::map<std::string, int> _luaFunctionCache;
    std::string _luaFileName;
    bool _isFinish = false;
};

}  // namespace Kovra
