/*
 * Edits one line of UTF-8 text from the frame's keystrokes. A click gives the field focus and
 * remembers its text. Each edit then runs from Apply through Replace, which filters it, to Change,
 * which stores the value and raises OnValueChanged. The caret is a byte offset that has to stay on
 * a character boundary, so moves go through the boundary helpers. LateUpdate shows the result on
 * the text, the placeholder and the caret.
 */
#include "engine/ui/controls/InputField.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/services/Touches.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace Kovra::Engine {

namespace {

constexpr float BlinkPeriod = 1;
constexpr float CaretWidth = 4;

bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

std::size_t PreviousBoundary(const std::string& text, std::size_t offset) {
    // Steps back one byte, then on over continuation bytes: from 2, after a two-byte character, it
    // tests bytes 1 and 0 and stops at 0.
    while (offset > 0 && ContinuesCharacter(text[--offset])) {
    }
    return offset;
}

std::size_t NextBoundary(const std::string& text, std::size_t offset) {
    // At the end this reads text[size()], which is a null byte in a const string, so the loop
    // stops there.
    while (offset < text.size() && ContinuesCharacter(text[++offset])) {
    }
    return offset;
}

/// Whether the text is a number, or would be with more digits.
bool BeginsNumber(std::string_view text, int maxPoints) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return text.find_first_not_of("0123456789.") == text.npos &&
           std::ranges::count(text, '.') <= maxPoints;
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", _value);
    fields("contentType", Content);
    fields("textComponent", TextComponent);
    fields("placeholder", Placeholder);
    fields("caret", Caret);
    fields("onValueChanged", OnValueChanged);
    fields("onEndEdit", OnEndEdit);
}

void InputField::SetValue(std::string value) {
    const std::size_t end = value.size();
    Change(std::move(value), end);
}

void InputField::OnPointerClick(const PointerEvent&) {
    // A click during an edit must not replace the text that Escape restores.
    if (_isFocused || !IsInteractable()) return;
    PlaySound();
    _isFocused = true;
    _valueBeforeEdit = _value;
    _caret = _value.size();
    _blinkTime = 0;
}

void InputField::OnUpdateSelected() {
    for (const Keystroke& keystroke : Touches::Keystrokes()) {
        // Enter or Escape can end the edit midway through the frame's keystrokes; those after it
        // are dropped.
        if (_isFocused) Apply(keystroke);
    }
}

void InputField::OnDeselect() {
    _isAllSelected = false;
    // Focus is cleared before the event, so a deselection that follows Enter doesn't raise it
    // again.
    if (std::exchange(_isFocused, false)) OnEndEdit.Invoke(_value);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    _isFocused = _isAllSelected = false;
}

void InputField::Apply(const Keystroke& keystroke) {
    const std::size_t previous = PreviousBoundary(_value, _caret);
    const std::size_t next = NextBoundary(_value, _caret);
    switch (keystroke.Key) {
        case EditKey::Insert:
            Replace(_caret, _caret, keystroke.Text);
            break;
        case EditKey::Backspace:
            Replace(previous, _caret, "");
            break;
        case EditKey::Delete:
            Replace(_caret, next, "");
            break;
        case EditKey::Left:
            _caret = previous;
            break;
        case EditKey::Right:
            _caret = next;
            break;
        case EditKey::Home:
            _caret = 0;
            break;
        case EditKey::End:
        case EditKey::SelectAll:
            _caret = _value.size();
            break;
        case EditKey::Escape:
            // The fall-through ends the edit as well, so OnEndEdit gets the restored text.
            SetValue(_valueBeforeEdit);
            [[fallthrough]];
        case EditKey::Enter:
            OnDeselect();
            break;
    }
    // Has to follow the switch, as Replace still reads the old selection.
    _isAllSelected = keystroke.Key == EditKey::SelectAll;
    _blinkTime = 0;
}

void InputField::Replace(std::size_t begin, std::size_t end, std::string text) {
    if (_isAllSelected) {
        begin = 0;
        end = _value.size();
    }
    // A paste can bring line breaks.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    std::string edited = _value.substr(0, begin) + text + _value.substr(end);
    const int maxPoints = Content == ContentType::Decimal ? 1 : 0;
    // Removals pass unchecked; an insertion is judged by the whole result. In a Decimal field
    // holding 1.5, another point would make two and is refused, which leaves value and caret
    // alone.
    if (Content == ContentType::Standard || text.empty() || BeginsNumber(edited, maxPoints)) {
        Change(std::move(edited), begin + text.size());
    }
}

void InputField::Change(std::string value, std::size_t caret) {
    _caret = caret;
    if (value == _value) return;
    _value = std::move(value);
    OnValueChanged.Invoke(_value);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (Placeholder) Placeholder->SetActive(_value.empty());
    if (!TextComponent) return;
    TextComponent->Value = _value;
    if (Caret) ShowCaret();
}

void InputField::ShowCaret() {
    _blinkTime = std::fmod(_blinkTime + Time::DeltaTime(), BlinkPeriod);
    Caret->Object().SetActive(_isFocused && (_isAllSelected || _blinkTime < BlinkPeriod / 2));

    float x = 0;
    if (_isFocused) {
        _beforeCaret.Update(std::string_view(_value).substr(0, _caret), TextComponent->Format, {});
        x = _beforeCaret.Size().x;
    }
    // With everything selected the caret reaches back over the text, as its highlight.
    Caret->Object().LocalPosition.x = _isAllSelected ? 0 : x;
    Caret->SizeDelta.x = CaretWidth + (_isAllSelected ? x : 0);
    const float room = TextComponent->Rectangle().Width() - CaretWidth;
    // With room for 196 units, a caret at 250 shifts the text to -54, and one at 100 leaves it at
    // 0. Without focus x is 0, which brings the start back into view.
    TextComponent->Object().LocalPosition.x = std::min(room - x, 0.0f);
}

}  // namespace Kovra::Engine
