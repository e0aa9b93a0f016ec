/*
 * Runs a menu's frames and turns text from its buttons into processor commands. RunCommand splits
 * the text at commas: the first token is the name, and the others become typed arguments through
 * ParseArgument. Other entries pass a UI event on or switch an object found by its path. Commands
 * and events are dropped while there is no processor.
 */
#include "foundation/scenes/MenuScene.h"

#include <charconv>
#include <ranges>

#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/cameras/CameraManager.h"
#include "menus/core/BaseMenuData.h"
#include "menus/core/MenuDataManager.h"
#include "menus/core/MenuProcessorBase.h"
#include "menus/core/MenuProcessorFactory.h"

namespace Kovra {
namespace {

// The parts are views into the text, which must outlive them. Empty text gives no parts, but "a,"
// gives "a" and an empty one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(text, separator)) {
        parts.emplace_back(part.begin(), part.end());
    }
    return parts;
}

template <class Number>
Number ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must fill the whole text: as an int, "12" passes, while "1.5" stops at the point
    // and throws. Empty text and values out of range throw as well.
    if (error != std::errc() || stop != end) {
        throw Error("The command argument \"{}\" is not a number of its type", text);
    }
    return number;
}

bool ParseBoolean(std::string_view text) {
    // Takes an unsigned char because std::tolower is undefined for negative values. Only the input
    // is lowered, so "TRUE" matches "true".
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    if (std::ranges::equal(text, std::string_view("true"), {}, lower)) return true;
    if (std::ranges::equal(text, std::string_view("false"), {}, lower)) return false;
    throw Error("The command argument \"{}\" is neither true nor false", text);
}

std::optional<MenuArgument> ParseArgument(std::string_view token) {
    const std::vector<std::string_view> parts = Split(token, '@');
    // A token without "@" has no type and is skipped. Only the part up to a second "@" is used, so
    // a string value can contain neither "@" nor a comma.
    if (parts.size() < 2) return std::nullopt;
    if (parts[0] == "i") return ParseNumber<int>(parts[1]);
    if (parts[0] == "f") return ParseNumber<double>(parts[1]);
    if (parts[0] == "s") return std::string(parts[1]);
    if (parts[0] == "b") return ParseBoolean(parts[1]);
    return std::nullopt;
}

}  // namespace

void MenuScene::Describe(Fields& fields) {
    fields("MenuType", MenuType);
    fields("MenuDataManager", MenuDataManager);
    fields.Method("RunCommand", this, &MenuScene::RunCommand);
    fields.Method("OnUIEvent", this, &MenuScene::OnUIEvent);
    // Content calls these two by the names of the public methods, but passes a path instead of an
    // object.
    fields.Method("Activebject", this, &MenuScene::ActivateByPath);
    fields.Method("InactiveObject", this, &MenuScene::DeactivateByPath);
}

std::unique_ptr<ProcessorBase> MenuScene::CreateProcessor() {
    IProcessData* data = nullptr;
    // A missing manager is allowed: the data stays null and the processor is still built.
    if (MenuDataManager) {
        MenuDataManager->Object().SetActive(true);
        data = MenuDataManager->CreateMenuType(MenuType);
    }
    Main::Instance()->CameraManager->InializeSceneCameras();
    return MenuProcessorFactory().CreateMenuProcessor(MenuType, data, SceneObjectContainerManager);
}

void MenuScene::_Update() {
    // Needs no null check, since the base root calls _Update only when there is a processor.
    Processor->ProcessUpdate();
    if (Processor->IsFinish()) StartRoutine(PostLoop());
}

MenuProcessorBase* MenuScene::MenuProcessor() const {
    return Processor ? &dynamic_cast<MenuProcessorBase&>(*Processor) : nullptr;
}

void MenuScene::RunCommand(const std::string& fromUIArgs) {
    std::vector<MenuArgument> arguments;
    // Parsing comes first, so a malformed value throws even when there is no processor to take the
    // command.
    const std::string name = ParserParam(arguments, fromUIArgs);
    if (Processor && !name.empty()) MenuProcessor()->RunCommand(name, arguments);
}

std::string MenuScene::ParserParam(std::vector<MenuArgument>& arguments,
                                   std::string_view fromUIArgs) {
    arguments.clear();
    const std::vector<std::string_view> tokens = Split(fromUIArgs, ',');
    // For "Open,i@3,x@1,b@TRUE" the name is "Open" and the arguments are 3 and true. The skipped
    // token leaves no gap, so later arguments move up.
    for (const std::string_view token : tokens | std::views::drop(1)) {
        if (auto argument = ParseArgument(token)) arguments.push_back(std::move(*argument));
    }
    // Empty text has no tokens and gives an empty name, which RunCommand ignores.
    return tokens.empty() ? "" : std::string(tokens.front());
}

void MenuScene::OnUIEvent(const std::string& commandName) {
    if (Processor) MenuProcessor()->OnUIEvent(commandName);
}

void MenuScene::SetActivebject(SceneObject* target, bool active) {
    if (!target) throw Error("A control switches an object that doesn't exist");
    target->SetActive(active);
}

}  // namespace Kovra
