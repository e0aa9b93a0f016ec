#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"

namespace Kovra::Engine {

/// One row of an open drop-down.
class DropdownOption : public Button {
public:
    /// Active on the row that is chosen now.
    Ref<SceneObject> ChosenMark;

    void Describe(Fields& fields) override;
    ControlKind Kind() const override { return ControlKind::Option; }
};

/// Shows one of its options and, when tapped, a list of them all to choose from.
class Dropdown : public Selectable {
public:
    /// The caption follows a change by itself.
    std::vector<std::string> Options;
    Ref<Text> CaptionText;
    /// Active while the list is open. A tap on it that no row takes closes it.
    Ref<SceneObject> Popup;
    /// Hangs below the control; it is sized to its rows and kept on the canvas.
    Ref<RectTransform> ListRect;
    float MaxListHeight = 480;
    /// An inactive row, copied beside itself for each option. A copy is named after its option.
    Ref<DropdownOption> RowTemplate;
    /// Raised by every change that a tap or `SetValue` makes.
    Event<int> OnValueChanged;

    void Describe(Fields& fields) override;

    /// The index of the chosen option; -1 for none.
    int Value() const { return _value; }
    /// Clamped between -1 and the last option.
    void SetValue(int index);
    /// The same without raising `OnValueChanged`, for showing a choice that was made elsewhere.
    void ShowValue(int index);

    ControlKind Kind() const override { return ControlKind::Dropdown; }
    /// The chosen option; empty when there is none.
    std::string Caption() const override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Open();
    void AddRow(int index);
    void PlaceList();
    void Close();

    int _value = 0;
    std::vector<Ref<SceneObject>> _rows;
};

}  // namespace Kovra::Engine
