/*
 * Describes one stage's result, and changes ranks by stage ID.
 */
#include "foundation/records/StageResultDatas.h"

#include "engine/core/Fields.h"

namespace Kovra {

void StageResultParam::Describe(Fields& fields) {
    fields("Rank", Rank);
    fields("Clear", Clear);
    fields("MaxCombo", MaxCombo);
    fields("HightScore", HightScore);
    fields("MissionFlagsDatas", MissionFlagsDatas);
}

void StageResultDatas::SetStatus(const std::string& id, const std::string& rank) {
    // There is no early exit, so rows with the same ID get the same rank; an unknown ID changes
    // nothing.
    for (StageResultItem& item : Items) {
        if (item.ID == id) item.Params.Rank = rank;
    }
}

}  // namespace Kovra
