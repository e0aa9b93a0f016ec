/*
 * Opens a list by copying the template row for each option, and closes it by destroying the
 * copies. `_rows` doubles as the state: the list is open while it holds anything. A tap on a row
 * comes back through the listener set in `AddRow`.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/core/Fields.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"

namespace Kovra::Engine {

void DropdownOption::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("chosenMark", ChosenMark);
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", Options);
    fields("value", _value);
    fields("captionText", CaptionText);
    fields("popup", Popup);
    fields("listRect", ListRect);
    fields("maxListHeight", MaxListHeight);
    fields("rowTemplate", RowTemplate);
    fields("onValueChanged", OnValueChanged);
}

// Compares after clamping: with three options and the last one chosen, asking for 9 stays at 2 and
// raises nothing.
void Dropdown::SetValue(int index) {
    const int previous = _value;
    ShowValue(index);
    if (_value != previous) OnValueChanged.Invoke(_value);
}

void Dropdown::ShowValue(int index) {
    _value = std::clamp(index, -1, static_cast<int>(Options.size()) - 1);
}

std::string Dropdown::Caption() const {
    // `Options` can be changed from outside, so the index may have fallen out of range.
    return _value >= 0 && _value < std::ssize(Options) ? Options[_value] : "";
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    // Comes before the check below, so that an open list can be closed even when the control no
    // longer answers.
    if (!_rows.empty()) return Close();
    if (!IsInteractable() || Options.empty()) return;
    PlaySound();
    Open();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::LateUpdate() {
    Selectable::LateUpdate();
    if (CaptionText) CaptionText->Value = Caption();
}

void Dropdown::Open() {
    Popup->SetActive(true);
    for (int index = 0; index < std::ssize(Options); ++index) AddRow(index);
    PlaceList();
}

void Dropdown::AddRow(int index) {
    SceneObject& original = RowTemplate->Object();
    const Ref<SceneObject> row = Instantiate(original, original.Parent());
    _rows.push_back(row);
    row->Name = Options[index];
    row->SetActive(true);
    row->GetComponentInChildren<Text>()->Value = Options[index];

    const Ref<DropdownOption> option = row->GetComponent<DropdownOption>();
    if (option->ChosenMark) option->ChosenMark->SetActive(index == _value);
    option->OnClick.AddListener(this, [this, index] {
        // Closing first means that listeners to the change find the list already closed.
        Close();
        SetValue(index);
    });
}

void Dropdown::PlaceList() {
    const Ref<Layout> rows = RowTemplate->Object().GetComponentInParent<Layout>();
    // The height read next depends on the rows just added.
    rows->Arrange();
    const float height = std::min(RectTransform::Beside(*rows).Height(), MaxListHeight);
    ListRect->SetSize({ListRect->Width(), height});

    SceneObject& list = ListRect->Object();
    // Undoes the lift from an earlier opening before measuring again.
    list.LocalPosition.y = 0;
    const Canvas& canvas = Object().GetComponentInParent<Canvas>()->RootCanvas();
    const float floor = RectTransform::Beside(canvas).WorldCorners()[0].y;
    // With the canvas floor at 0 and the list's bottom at -30, the list rises by 30.
    const float overhang = std::max(floor - ListRect->WorldCorners()[0].y, 0.0f);
    list.SetPosition(list.Position() + Vector3(0, overhang, 0));

    const Ref<ScrollView> view = list.GetComponentInChildren<ScrollView>();
    if (view && _value >= 0 && _value < std::ssize(_rows)) {
        // Aims the chosen row at the middle: a row at y = -300 in a list 200 high asks for 300 -
        // 100 = 200.
        view->ScrollTo(-_rows[_value]->LocalPosition.y - height / 2);
    }
}

void Dropdown::Close() {
    // `OnDisable` gets here with a closed list too, and then the popup is left alone.
    if (Popup && !_rows.empty()) Popup->SetActive(false);
    for (const Ref<SceneObject>& row : _rows) Destroy(row);
    _rows.clear();
}

}  // namespace Kovra::Engine
