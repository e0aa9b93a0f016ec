/*
 * Lays a grid of marks over a board and repaints each mark from its own fields in LateUpdate(), so
 * callers just set those fields and the picture follows.
 */
#include "tools/views/OverlayTile.h"

#include <fmt/format.h>

#include "board/view/GameFieldUI.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TextRenderer.h"

namespace Kovra::Debug::StageEditor {

void OverlayTile::Describe(Fields& fields) {
    fields("_enableTile", EnableTile);
    fields("_sprite", _sprite);
    fields("_caption", _caption);
}

void OverlayTile::SetColor(Color color) {
    _sprite->Color = color;
}

void OverlayTile::Show(Color color, std::string_view caption) {
    SetColor(color);
    _caption->SetEnabled(EnableTile);
    _caption->Text = caption;
}

void GimmickTile::LateUpdate() {
    constexpr float OutOfRangeAlpha = 0.2f;
    // The colour stops at white while the caption tells the true weight: 1000 is drawn with grey 1
    // and reads "1e+03".
    const float grey = std::clamp(MoveValue, 0.0f, 1.0f);
    Show({grey, grey, grey, EnableTile ? 1 : OutOfRangeAlpha}, fmt::format("{:.3g}", MoveValue));
}

void SinglePlayZevirTile::LateUpdate() {
    // A cell that is off is fully transparent, whatever `Color` was set.
    Show(Color.WithAlpha(EnableTile ? 1 : 0), ID);
}

void OverlayGrid::Create(const std::shared_ptr<Template>& tile, int width, int height,
                         const GameFieldUI& view) {
    constexpr float Depth = -10;
    const float side = view.OneTileSize().x;
    for (int i = 0; i < width * height; ++i) {
        SceneObject& object = *Tiles.emplace_back(Instantiate(tile, view.PlayFieldParent()));
        object.SetActive(false);
        object.LocalScale = {side, side, 1};
        const int row = i / width;
        // Rows run downwards, and the half puts the mark at the cell's middle: with width 10,
        // index 13 is column 3 of row 1, at 3.5 and -1.5 sides.
        object.LocalPosition = {side * (i % width + 0.5f), -side * (row + 0.5f), Depth};
        object.GetComponent<OverlayTile>()->SetColor({0, 0, 0, 0.5f});
    }
}

void OverlayGrid::SetActive(bool active) const {
    for (const Ref<SceneObject>& tile : Tiles) tile->SetActive(active);
}

void OverlayGrid::DestroyTiles() {
    for (const Ref<SceneObject>& tile : Tiles) Destroy(tile);
    // Without this the next Create() would append behind destroyed marks, and an index would no
    // longer be a cell.
    Tiles.clear();
}

Ref<OverlayTile> OverlayGrid::FindTile(int index) const {
    if (index >= 0 && index < std::ssize(Tiles)) return Tiles[index]->GetComponent<OverlayTile>();
    // -1 is what an unset entry holds.
    if (index != -1) Log::Warning("Skipped an entry for cell {}, which is off the board", index);
    return nullptr;
}

}  // namespace Kovra::Debug::StageEditor
