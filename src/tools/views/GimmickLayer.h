#pragma once

#include "foundation/stages/GimmickData.h"
#include "tools/views/OverlayTile.h"

namespace Kovra::Debug::StageEditor {

/// The overlays on which the ranges of a stage's three gimmicks are painted. The layer `kMax` is
/// none: it can't be shown or named, and its ID is empty.
class GimmickLayer : public Component {
public:
    struct Layer : OverlayGrid {
        std::string ID;
    };

    void Describe(Fields& fields) override;

    /// Throws unless a stage's list has an entry for each layer.
    static void CheckLayerCount(const std::vector<GimmickData>& gimmickData);
    /// The last layers must have been destroyed.
    void CreateLayer(int width, int height, const std::vector<GimmickData>& gimmickData,
                     const GameFieldUI& gameFieldUI);
    void DestoryLayer();

    void ActiveLayer(Kovra::GimmickLayer layer, bool active);
    std::string GetGimmickID(Kovra::GimmickLayer layer);
    void SetGimmickID(Kovra::GimmickLayer layer, const std::string& id);
    GimmickData CreateGimmickData(Kovra::GimmickLayer layer);

private:
    Layer& LayerAt(Kovra::GimmickLayer layer);

    std::shared_ptr<Template> _gimmickRangeTile;
    std::vector<Layer> _gimmickRangeLayerList;
};

}  // namespace Kovra::Debug::StageEditor
