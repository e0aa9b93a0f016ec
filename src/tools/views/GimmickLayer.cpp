/*
 * Makes one grid of marks per gimmick of a stage and turns the painted marks back into
 * GimmickData. CreateLayer() appends the grids in list order, so a layer's enum value is its index
 * in the list; DestoryLayer() empties the list before the next stage is laid out.
 */
#include "tools/views/GimmickLayer.h"

#include "engine/core/Counted.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"

namespace Kovra::Debug::StageEditor {

using enum Kovra::GimmickLayer;

void GimmickLayer::Describe(Fields& fields) {
    fields("_gimmickRangeTile", _gimmickRangeTile);
}

void GimmickLayer::CheckLayerCount(const std::vector<GimmickData>& gimmickData) {
    if (std::ssize(gimmickData) == GimmickLayerCount) return;
    throw Error("Stage: GimmickData has {}, but needs {}",
                Counted(gimmickData.size(), "entry", "entries"), GimmickLayerCount);
}

void GimmickLayer::CreateLayer(int width, int height, const std::vector<GimmickData>& gimmickData,
                               const GameFieldUI& gameFieldUI) {
    for (const GimmickData& gimmick : gimmickData) {
        Layer& layer = _gimmickRangeLayerList.emplace_back();
        layer.Create(_gimmickRangeTile, width, height, gameFieldUI);
        layer.ID = gimmick.ID;
        for (const GimmickRangeData& entry : gimmick.Range) {
            // An entry off the board yields null and is skipped. Where two entries name one cell,
            // the later value stays.
            if (const auto tile = layer.FindTile(entry.Index).As<GimmickTile>()) {
                tile->EnableTile = true;
                tile->MoveValue = entry.Value;
            }
        }
    }
}

void GimmickLayer::DestoryLayer() {
    for (Layer& layer : _gimmickRangeLayerList) layer.DestroyTiles();
    _gimmickRangeLayerList.clear();
}

void GimmickLayer::ActiveLayer(Kovra::GimmickLayer layer, bool active) {
    if (layer != kMax) LayerAt(layer).SetActive(active);
}

std::string GimmickLayer::GetGimmickID(Kovra::GimmickLayer layer) {
    return layer != kMax ? LayerAt(layer).ID : "";
}

void GimmickLayer::SetGimmickID(Kovra::GimmickLayer layer, const std::string& id) {
    if (layer != kMax) LayerAt(layer).ID = id;
}

// Reads back the enabled marks in row order; the weight of a mark that is off is not kept. With
// just cell 3 on at 0.5, the range is {{3, 0.5}}.
GimmickData GimmickLayer::CreateGimmickData(Kovra::GimmickLayer layer) {
    const Layer& source = LayerAt(layer);
    GimmickData gimmick{.ID = source.ID, .Range = {}};
    for (int i = 0; i < std::ssize(source.Tiles); ++i) {
        const Ref<GimmickTile> tile = source.Tiles[i]->GetComponent<GimmickTile>();
        if (tile->EnableTile) gimmick.Range.push_back({i, tile->MoveValue});
    }
    return gimmick;
}

GimmickLayer::Layer& GimmickLayer::LayerAt(Kovra::GimmickLayer layer) {
    // at() throws std::out_of_range when there is no such layer, as before CreateLayer().
    return _gimmickRangeLayerList.at(static_cast<std::size_t>(layer));
}

}  // namespace Kovra::Debug::StageEditor
