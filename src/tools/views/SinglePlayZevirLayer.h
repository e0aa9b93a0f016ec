#pragma once

#include "foundation/stages/SinglePlayStageData.h"
#include "tools/views/OverlayTile.h"

namespace Kovra::Debug::StageEditor {

/// The overlay on which a stage's Zevirs are placed.
class SinglePlayZevirLayer : public Component {
public:
    using Layer = OverlayGrid;

    void Describe(Fields& fields) override;

    /// The last layer must have been destroyed.
    void CreateLayer(const SinglePlayStageData& stageData, const GameFieldUI& gameFieldUI);
    void DestoryLayer() { _zevirLayer.DestroyTiles(); }

    void ActiveLayer(bool active) const { _zevirLayer.SetActive(active); }
    void SetTileColor(const std::string& targetID, Color targetColor, Color otherColor) const;
    /// An entry for each cell whose ID names something, in row order.
    std::vector<SinglePlayZevirData> CreateZevirData() const;

private:
    std::shared_ptr<Template> _zevirTile;
    Layer _zevirLayer;
};

}  // namespace Kovra::Debug::StageEditor
