/*
 * Finds dropdowns, inputs and toggles by object name and moves numbers and choices between them
 * and the calling code. Bind has to run first, because it fills the name maps that the lookups
 * read, and looking up an unbound control throws. Numbers are written with ShowNumber and read
 * back with ReadNumber, whose errors carry the control's caption. A dropdown can also hold one
 * extra entry, the loaded choice, kept in _loadedChoices with its place in the list. The functions
 * for loaded choices use that place to tell the extra entry from the ordinary options.
 */
#include "tools/editors/EditorControls.h"

#include <filesystem>

#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "tools/files/ParseNumber.h"

namespace Kovra::Debug::StageEditor {
namespace {

template <class T>
void BindAll(const SceneObject& root, const Names& names,
             std::map<std::string, Ref<T>, std::less<>>& dictionary) {
    for (const Ref<T>& control : root.GetComponentsInChildren<T>()) {
        const std::string& name = control->Object().Name;
        // Names that weren't asked for are passed over, and when two objects share a listed name,
        // the later one replaces the earlier.
        if (std::ranges::count(names, name) > 0) dictionary[name] = control;
    }
}

template <class T>
T& Bound(const std::map<std::string, Ref<T>, std::less<>>& dictionary, std::string_view name) {
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    const auto found = dictionary.find(name);
    if (found == dictionary.end())
        throw Error("The editor has no {} named {}", TypeName<T>(), name);
    return *found->second;
}

/// The number in an input, 0 when it is empty, or an error that says why there is none.
template <class T>
T Required(const InputField& input, std::string_view label) {
    if (input.Value().empty()) return 0;
    const std::variant<T, NumberFault> parsed = ParseExactNumber<T>(input.Value());
    if (const T* number = std::get_if<T>(&parsed)) return *number;

    const std::string_view kind = std::is_integral_v<T> ? "whole number" : "number";
    // Called only once the parse has failed, so the variant holds a fault and std::get can't throw
    // here.
    const auto why = [&]() -> std::string {
        using Limits = std::numeric_limits<T>;
        switch (std::get<NumberFault>(parsed)) {
            case NumberFault::TooLarge:
                return fmt::format("is out of range: a {} here lies from {} to {}", kind,
                                   Limits::lowest(), Limits::max());
            case NumberFault::TooNearZero:
                return fmt::format(
                    "is out of range: a {} here is 0, or at least {} either side of it", kind,
                    Limits::denorm_min());
            case NumberFault::Rounded: {
                // The exact parse gives only the fault, so the text is parsed again, with rounding
                // allowed, to quote the nearest value in the message.
                const auto kept = ParseNumber<T>(input.Value());
                return fmt::format("can't be kept exactly: the nearest {} that can is {}", kind,
                                   kept.value_or(0));
            }
            default:
                return fmt::format("is not a {}", kind);
        }
    };
    throw Error("{}: \"{}\" {}", label, input.Value(), why());
}

// A UTF-8 continuation byte has 10 as its top two bits; any other byte begins a character. In "é",
// the bytes c3 a9, c3 masks to c0 and counts, while a9 masks to 80 and doesn't.
bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

}  // namespace

// Shortens each space-separated word on its own, so a line of short words comes back unchanged
// however long it is. Lengths are counted in UTF-8 characters, and cuts fall only where a
// character starts.
std::string EditorControls::Abridged(std::string_view line, std::size_t most) {
    std::string shown;
    // The bound includes line.size(), so an empty line or one that ends in a space gets a last
    // pass with an empty word; begin then moves past the end and stops the loop.
    for (std::size_t begin = 0; begin <= line.size();) {
        const std::size_t end = std::min(line.find(' ', begin), line.size());
        const std::string_view word = line.substr(begin, end - begin);
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (StartsCharacter(word[i])) starts.push_back(i);
        }
        if (starts.size() > most) {
            // The ellipsis takes one of the allowed characters. With most = 8, head is 4 and tail
            // is 3, so "abcdefghij" becomes "abcd…hij".
            const std::size_t head = most / 2;
            const std::size_t tail = most - head - 1;
            shown.append(word.substr(0, starts[head]))
                .append("…")
                .append(word.substr(starts[starts.size() - tail]));
        } else {
            shown.append(word);
        }
        if (end < line.size()) shown += ' ';
        begin = end + 1;
    }
    return shown;
}

// Only the name is abridged; the note is added whole, so the result can be longer than most.
std::string EditorControls::LoadedWords(std::string_view name, std::string_view note,
                                        std::size_t most) {
    return Abridged(name, most).append(note);
}

void EditorControls::Bind(const SceneObject& root, const Names& dropDowns, const Names& inputFields,
                          const Names& toggles) {
    BindAll(root, dropDowns, dropDownDictionary);
    BindAll(root, inputFields, inputFieldDictionary);
    BindAll(root, toggles, toggleDictionary);
    for (const Ref<Text>& text : root.GetComponentsInChildren<Text>()) {
        const std::string_view name = text->Object().Name;
        // The size check skips a text named with the bare suffix, which would otherwise be filed
        // under an empty name.
        if (name.ends_with(CaptionSuffix) && name.size() > CaptionSuffix.size())
            captionDictionary[std::string(name.substr(0, name.size() - CaptionSuffix.size()))] =
                text;
    }
}

Dropdown& EditorControls::DropDownNamed(std::string_view name) const {
    return Bound(dropDownDictionary, name);
}

InputField& EditorControls::InputNamed(std::string_view name) const {
    return Bound(inputFieldDictionary, name);
}

Toggle& EditorControls::ToggleNamed(std::string_view name) const {
    return Bound(toggleDictionary, name);
}

// Falls back to the control's own name when it has no caption, so an error message can still say
// which input it means.
std::string EditorControls::LabelOf(std::string_view name) const {
    const auto found = captionDictionary.find(name);
    return found == captionDictionary.end() || !found->second ? std::string(name)
                                                              : found->second->Value;
}

void EditorControls::ReadNumber(std::string_view name, int& number) const {
    const InputField& input = InputNamed(name);
    // Required throws before the assignment, so the caller's number keeps its old value when the
    // text is faulty.
    number = Required<int>(input, LabelOf(name));
}

void EditorControls::ReadNumber(std::string_view name, float& number) const {
    const InputField& input = InputNamed(name);
    number = Required<float>(input, LabelOf(name));
}

void EditorControls::ShowNumber(std::string_view name, int number) const {
    InputNamed(name).SetValue(std::to_string(number));
}

void EditorControls::ShowNumber(std::string_view name, float number) const {
    // The shortest text that gives the float back, so that it reads back as it was: seven
    // digits may round it.
    InputNamed(name).SetValue(fmt::format("{}", number));
}

// Unlike ReadNumber, this doesn't throw: empty text gives Default, and text that isn't an exact
// int gives nullopt.
std::optional<int> EditorControls::EmptyCheckIntParse(std::string_view text, int Default) {
    if (text.empty()) return Default;
    const auto parsed = ParseExactNumber<int>(text);
    return std::holds_alternative<int>(parsed) ? std::optional(std::get<int>(parsed))
                                               : std::nullopt;
}

std::optional<float> EditorControls::EmptyCheckFloatParse(std::string_view text, float Default) {
    if (text.empty()) return Default;
    const auto parsed = ParseExactNumber<float>(text);
    return std::holds_alternative<float>(parsed) ? std::optional(std::get<float>(parsed))
                                                 : std::nullopt;
}

void EditorControls::SetOptions(Dropdown& target, Names options) {
    target.Options = std::move(options);
    target.ShowValue(0);
}

// Fills the list with file stems, so "a.json" and "a.txt" give a single option "a", at the place
// of the first.
void EditorControls::SetDropDownItems(Dropdown& target, const Names& itemNames) {
    Names options;
    for (const std::string& item : itemNames) {
        const std::string name = std::filesystem::path(item).stem();
        if (item.find(".meta") == item.npos && std::ranges::count(options, name) == 0)
            options.push_back(name);
    }
    SetOptions(target, std::move(options));
}

// Takes the first option that matches, or shows fallback when none does.
void EditorControls::SetDropDownItemFromItemName(Dropdown& target, std::string_view name,
                                                 int fallback) {
    const auto found = std::ranges::find(target.Options, name);
    target.ShowValue(found == target.Options.end()
                         ? fallback
                         : static_cast<int>(found - target.Options.begin()));
}

std::string EditorControls::GetDropDownSelectText(const Dropdown& dropdown) {
    return dropdown.Caption();
}

// Searches from the back, so the last of several equal options wins. For "a" in {a, b, a} the
// distance to rend is 3, giving index 2; with no match it is 0, giving -1.
int EditorControls::FindDropDownValueIndex(const Dropdown& dropDown, const std::string& name) {
    const Names& options = dropDown.Options;
    return static_cast<int>(options.rend() - std::find(options.rbegin(), options.rend(), name)) - 1;
}

void EditorControls::SetDropDownValueFromText(Dropdown& dropDown, const std::string& name) {
    const int index = FindDropDownValueIndex(dropDown, name);
    if (index >= 0) dropDown.ShowValue(index);
}

void EditorControls::ShowLoadedChoice(std::string_view dropDown, std::string value,
                                      std::string words, int place) {
    // Taken before the entry is overwritten, because the old place is what strips the previous
    // loaded choice from the list.
    Names options = OptionsBeside(dropDown);
    _loadedChoices.insert_or_assign(std::string(dropDown),
                                    LoadedChoice{std::move(value), std::move(words), place});
    SetChoiceOptions(dropDown, std::move(options));
    Dropdown& target = DropDownNamed(dropDown);
    // The place is read back from the map because SetChoiceOptions may have clamped it.
    target.ShowValue(_loadedChoices.find(dropDown)->second.Place);
}

void EditorControls::ForgetLoadedChoice(std::string_view dropDown) {
    // The list has to be read while the entry still exists; once it is erased, nothing tells which
    // option was the extra one.
    Names options = OptionsBeside(dropDown);
    if (const auto loaded = _loadedChoices.find(dropDown); loaded != _loadedChoices.end())
        _loadedChoices.erase(loaded);
    SetOptions(DropDownNamed(dropDown), std::move(options));
}

// Expects options without the loaded choice, which it puts in itself, and keeps the current
// selection where it can.
void EditorControls::SetChoiceOptions(std::string_view dropDown, Names options) {
    Dropdown& target = DropDownNamed(dropDown);
    // Both the loaded state and the chosen text must be read before the list and the place change,
    // since they describe the old list.
    const bool isLoadedChosen = LoadedChoiceOf(dropDown) != nullptr;
    const std::string chosen = GetDropDownSelectText(target);
    const auto loaded = _loadedChoices.find(dropDown);
    if (loaded != _loadedChoices.end()) {
        LoadedChoice& choice = loaded->second;
        // Keeps the insertion within the list: a place of 5 with only 2 options becomes 2, which
        // appends the entry.
        choice.Place = std::clamp(choice.Place, 0, static_cast<int>(options.size()));
        options.insert(options.begin() + choice.Place, choice.Words);
    }
    target.Options = std::move(options);
    if (isLoadedChosen) {
        target.ShowValue(loaded->second.Place);
    } else {
        // An ordinary choice is found again by its text, as its index may have shifted; if it is
        // gone, the first option is shown.
        target.ShowValue(std::max(FindDropDownValueIndex(target, chosen), 0));
    }
}

// Null unless the loaded choice is the one selected. The pointer leads into _loadedChoices, so it
// must not be kept past ForgetLoadedChoice.
const std::string* EditorControls::LoadedChoiceOf(std::string_view dropDown) const {
    const auto loaded = _loadedChoices.find(dropDown);
    if (loaded == _loadedChoices.end() || DropDownNamed(dropDown).Value() != loaded->second.Place)
        return nullptr;
    return &loaded->second.Value;
}

// Gives the index as if the loaded choice weren't in the list, or -1 when it is the one selected.
// With the extra entry at place 1, selections 0, 1 and 2 give 0, -1 and 1.
int EditorControls::ChosenOption(std::string_view dropDown) const {
    const int chosen = DropDownNamed(dropDown).Value();
    const auto loaded = _loadedChoices.find(dropDown);
    if (loaded == _loadedChoices.end() || chosen < loaded->second.Place) return chosen;
    return chosen == loaded->second.Place ? -1 : chosen - 1;
}

Names EditorControls::OptionsBeside(std::string_view dropDown) const {
    Names options = DropDownNamed(dropDown).Options;
    const auto loaded = _loadedChoices.find(dropDown);
    // The place is compared with the list's size first, since erasing at or past the end is
    // undefined.
    if (loaded != _loadedChoices.end() && loaded->second.Place < std::ssize(options))
        options.erase(options.begin() + loaded->second.Place);
    return options;
}

}  // namespace Kovra::Debug::StageEditor
