/*
 * Ties the JSON keys of a gimmick layer and its cells to their fields, and looks a layer up by ID.
 */
#include "foundation/stages/GimmickData.h"

#include "engine/core/Fields.h"

namespace Kovra {

void GimmickRangeData::Describe(Fields& fields) {
    fields("Index", Index);
    fields("Value", Value);
}

void GimmickData::Describe(Fields& fields) {
    fields("ID", ID);
    fields("Range", Range);
}

// The result points into `layers`, so changing that vector can invalidate it.
const std::vector<GimmickRangeData>* FindGimmickRange(const std::vector<GimmickData>& layers,
                                                      const std::string& id) {
    for (const GimmickData& layer : layers) {
        if (layer.ID == id) return &layer.Range;
    }
    return nullptr;
}

}  // namespace Kovra
