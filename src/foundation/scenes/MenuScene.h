#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/application/AppDefine.h"
#include "foundation/scenes/BaseScene.h"

namespace Kovra {

class MenuDataManager;
class MenuProcessorBase;

/// One argument of a menu command.
using MenuArgument = std::variant<int, double, std::string, bool>;

/// The root of a title, map, result or other menu screen, and the target of its buttons.
class MenuScene : public BaseScene {
public:
    AppDefine::MenuType MenuType = AppDefine::MenuType::Title;
    /// Without one the processor gets no data record.
    Ref<Kovra::MenuDataManager> MenuDataManager;

    void Describe(Fields& fields) override;

    /// Null when there is no processor.
    MenuProcessorBase* MenuProcessor() const;

    /// Hands the processor a command such as "LoadScene,s@Title": its name, then arguments typed
    /// `i`nteger, `f` decimal, `s`tring or `b`oolean.
    void RunCommand(const std::string& fromUIArgs);
    /// Returns the command's name. A token of no known type is skipped; a value that is not of its
    /// type throws.
    static std::string ParserParam(std::vector<MenuArgument>& arguments,
                                   std::string_view fromUIArgs);
    void OnUIEvent(const std::string& commandName);

    void Activebject(SceneObject* target) { SetActivebject(target, true); }
    void InactiveObject(SceneObject* target) { SetActivebject(target, false); }
    void SetActivebject(SceneObject* target, bool active);

protected:
    std::unique_ptr<ProcessorBase> CreateProcessor() override;
    void _Update() override;

private:
    // Content names an object by its path from this one.
    void ActivateByPath(const std::string& path) { Activebject(Object().Find(path)); }
    void DeactivateByPath(const std::string& path) { InactiveObject(Object().Find(path)); }
};

}  // namespace Kovra
