#pragma once

#include <cstddef>
#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/controls/Selectable.h"

namespace Kovra::Engine {

struct Keystroke;

/// One line of text that a tap opens for typing. Enter or a tap elsewhere confirms it, and
/// Escape takes the typing back.
class InputField : public Selectable, public ISelectionHandler {
public:
    /// What can be typed.
    enum class ContentType { Standard, Integer, Decimal };

    ContentType Content = ContentType::Standard;
    /// Left-aligned and stretched over a masked parent, in which it slides to keep the caret seen.
    Ref<Text> TextComponent;
    /// Active while the field is empty.
    Ref<SceneObject> Placeholder;
    /// A child of the text, anchored and pivoted at its left edge.
    Ref<RectTransform> Caret;
    /// Raised by every change, whether typing or code made it.
    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;

    void Describe(Fields& fields) override;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    bool IsFocused() const { return _isFocused; }

    ControlKind Kind() const override { return ControlKind::Input; }
    std::string Caption() const override { return _value; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnUpdateSelected() override;
    void OnDeselect() override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Apply(const Keystroke& keystroke);
    /// Replaces the bytes from `begin` to `end`, or everything when all is selected.
    void Replace(std::size_t begin, std::size_t end, std::string text);
    void Change(std::string value, std::size_t caret);
    void ShowCaret();

    std::string _value;
    std::string _valueBeforeEdit;
    /// A byte offset, always between two characters.
    std::size_t _caret = 0;
    bool _isFocused = false;
    bool _isAllSelected = false;
    float _blinkTime = 0;
    TextLayout _beforeCaret;
};

}  // namespace Kovra::Engine
