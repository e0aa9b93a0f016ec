#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

class GameFieldUI;

namespace Engine {
class TextRenderer;
}

namespace Debug::StageEditor {

/// A mark that an editor paints over one board cell.
class OverlayTile : public Component {
public:
    bool EnableTile = false;

    void Describe(Fields& fields) override;
    void SetColor(Color color);

protected:
    /// Draws the mark. The caption shows only while the cell is enabled.
    void Show(Color color, std::string_view caption);

private:
    Ref<SpriteRenderer> _sprite;
    Ref<TextRenderer> _caption;
};

/// A cell of a gimmick's range, as bright as its weight.
class GimmickTile : public OverlayTile {
public:
    float MoveValue = 0;

protected:
    void LateUpdate() override;
};

/// A cell on which a Zevir can start.
class SinglePlayZevirTile : public OverlayTile {
public:
    static constexpr const char* NoID = "None";

    std::string ID = NoID;
    Engine::Color Color;

protected:
    void LateUpdate() override;
};

/// One overlay: a mark for each cell of the board, in row order.
struct OverlayGrid {
    std::vector<Ref<SceneObject>> Tiles;

    /// Lays hidden copies of `tile` in front of the view's cells.
    void Create(const std::shared_ptr<Template>& tile, int width, int height,
                const GameFieldUI& view);
    void SetActive(bool active) const;
    void DestroyTiles();

    /// The mark that an entry of a stage names. Null, with a warning, when that is off the board.
    Ref<OverlayTile> FindTile(int index) const;
};

}  // namespace Debug::StageEditor
}  // namespace Kovra
