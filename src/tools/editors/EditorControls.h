#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace Kovra::Debug::StageEditor {

using Names = std::vector<std::string>;

inline Names Joined(Names first, const Names& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// A number of a record that is edited in the text input named `Name` + `Suffix`.
template <class Record>
struct NumberProperty {
    std::string_view Name;
    std::variant<int Record::*, float Record::*> Member;
    std::string_view Suffix = "Input";

    std::string InputName() const { return std::string(Name) + std::string(Suffix); }
};

template <class Record>
using NumberProperties = std::vector<NumberProperty<Record>>;

/// `names`, followed by those of the tables' inputs.
template <class... Records>
Names WithInputsOf(Names names, const NumberProperties<Records>&... tables) {
    const auto append = [&](const auto& table) {
        for (const auto& property : table) names.push_back(property.InputName());
    };
    (append(tables), ...);
    return names;
}

template <class Record>
void CopyNumbers(const NumberProperties<Record>& table, Record& dest, const Record& src) {
    for (const NumberProperty<Record>& property : table) {
        std::visit([&](auto member) { dest.*member = src.*member; }, property.Member);
    }
}

/// The controls of an editor's screen by their object names, and the values in them. Asking for a
/// control that isn't bound throws an error that names it; a number that doesn't parse, one that
/// gives its label.
class EditorControls {
public:
    enum class UIType { Toggle, InputField };

    /// What names the caption of the control whose name it follows.
    static constexpr std::string_view CaptionSuffix = "Caption";

    /// Binds the controls of those names that are active under `root`, and their captions.
    void Bind(const SceneObject& root, const Names& dropDowns, const Names& inputFields,
              const Names& toggles);

    Dropdown& DropDownNamed(std::string_view name) const;
    InputField& InputNamed(std::string_view name) const;
    Toggle& ToggleNamed(std::string_view name) const;
    /// What the screen calls a control: the words of its caption. One without a caption is called
    /// by its name.
    std::string LabelOf(std::string_view name) const;

    /// An empty input reads as 0. One that can't be kept as it is typed is refused.
    void ReadNumber(std::string_view name, int& number) const;
    void ReadNumber(std::string_view name, float& number) const;
    void ShowNumber(std::string_view name, int number) const;
    void ShowNumber(std::string_view name, float number) const;

    template <class T>
    T Number(std::string_view name) const {
        T number;
        ReadNumber(name, number);
        return number;
    }

    template <class Record>
    void ReadNumbers(const NumberProperties<Record>& table, Record& record) const {
        for (const NumberProperty<Record>& property : table) {
            std::visit([&](auto member) { ReadNumber(property.InputName(), record.*member); },
                       property.Member);
        }
    }

    template <class Record>
    void ShowNumbers(const NumberProperties<Record>& table, const Record& record) const {
        for (const NumberProperty<Record>& property : table) {
            std::visit([&](auto member) { ShowNumber(property.InputName(), record.*member); },
                       property.Member);
        }
    }

    /// `Default` for an empty text; none for one that is no such number, or that a float would
    /// round, so that another number would be kept than was typed.
    static std::optional<int> EmptyCheckIntParse(std::string_view text, int Default);
    static std::optional<float> EmptyCheckFloatParse(std::string_view text, float Default);

    /// The line with each word of more than `most` characters, such as a long name or path, cut
    /// to its two ends around an ellipsis, so that it leaves room for what the line says besides.
    static std::string Abridged(std::string_view line, std::size_t most);

    // These show a choice without raising the drop-down's event, which is for the designer's own.

    /// Replaces the options and selects the first.
    static void SetOptions(Dropdown& target, Names options);
    /// The same with the bare names of files, each once; ".meta" files are left out.
    static void SetDropDownItems(Dropdown& target, const Names& itemNames);
    /// Selects the first option with that text, or else the one at `fallback`.
    static void SetDropDownItemFromItemName(Dropdown& target, std::string_view name,
                                            int fallback = 0);

    // A drop-down that shows a value of a stage or its twin can offer, besides its options, the
    // value that was loaded: one that no option gives, such as a sound that this copy of the game
    // doesn't have, or a table whose content may have changed on the file server since. So that a
    // save writes it back, it stays on offer under words of its own, such as "steep.json (as
    // loaded)", until another value is loaded, also when the options are replaced.

    /// What follows a loaded value's name.
    static constexpr std::string_view AsLoaded = " (as loaded)";
    /// The name and what follows it, such as "Harbour (as loaded)", with a name of more than
    /// `most` characters cut short, so that what follows it stays in view in a drop-down of two
    /// columns.
    static std::string LoadedWords(std::string_view name, std::string_view note = AsLoaded,
                                   std::size_t most = 16);

    /// The text of the chosen option.
    static std::string GetDropDownSelectText(const Dropdown& dropdown);
    /// The last option with that text, or -1.
    static int FindDropDownValueIndex(const Dropdown& dropDown, const std::string& name);
    /// A name that no option has leaves the choice as it is.
    static void SetDropDownValueFromText(Dropdown& dropDown, const std::string& name);

    /// Offers the value under those words at `place` among the options, and chooses it.
    void ShowLoadedChoice(std::string_view dropDown, std::string value, std::string words,
                          int place);
    /// Stops offering the loaded value, if there is one, and chooses the first option.
    void ForgetLoadedChoice(std::string_view dropDown);
    /// Replaces the options around the loaded value, which stays the choice if it was; otherwise
    /// the last option with the chosen text is chosen, or else the first.
    void SetChoiceOptions(std::string_view dropDown, Names options);
    /// The loaded value, when it is the choice.
    const std::string* LoadedChoiceOf(std::string_view dropDown) const;
    /// The place of the chosen option among the others, or -1 when the loaded value is chosen.
    int ChosenOption(std::string_view dropDown) const;
    /// The options without the loaded value.
    Names OptionsBeside(std::string_view dropDown) const;

private:
    struct LoadedChoice {
        std::string Value;
        /// What the drop-down shows for it.
        std::string Words;
        int Place = 0;
    };

    template <class T>
    using Dictionary = std::map<std::string, Ref<T>, std::less<>>;

    Dictionary<Dropdown> dropDownDictionary;
    Dictionary<InputField> inputFieldDictionary;
    Dictionary<Toggle> toggleDictionary;
    /// By the names of their controls.
    Dictionary<Text> captionDictionary;
    /// By the names of their drop-downs.
    std::map<std::string, LoadedChoice, std::less<>> _loadedChoices;
};

}  // namespace Kovra::Debug::StageEditor
