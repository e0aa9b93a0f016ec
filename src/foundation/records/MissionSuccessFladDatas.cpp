/*
 * Names the success flags at three nested levels: the list of modes, one mode's flags, and a
 * mission ID with its flag.
 */
#include "foundation/records/MissionSuccessFladDatas.h"

#include "engine/core/Fields.h"

namespace Kovra {

void SuccessFlagData::Describe(Fields& fields) {
    fields("ID", ID);
    fields("Success", Success);
}

void MissionSuccessFladDataParam::Describe(Fields& fields) {
    fields("Params", Params);
}

void MissionSuccessFladDatas::Describe(Fields& fields) {
    fields("Datas", Datas);
}

}  // namespace Kovra
