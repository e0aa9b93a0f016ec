/*
 * Hands each tuning value to Fields under a string key equal to its member's name; changing a key
 * changes the name by which the value is looked up.
 */
#include "modes/duel/DuelSettings.h"

#include "engine/core/Fields.h"

namespace Kovra {

void DuelGameSettingParameter::Describe(Fields& fields) {
    fields("_fullGaugeCurve", _fullGaugeCurve);
    fields("_toFullTime", _toFullTime);
    fields("_emptyGaugeCurve", _emptyGaugeCurve);
    fields("_toEmptyTime", _toEmptyTime);
    fields("_serviceTime", _serviceTime);
    fields("_gameTime", _gameTime);
}

void DuelResultAniamtionNumberParameter::Describe(Fields& fields) {
    fields("_openingMoveCurve", _openingMoveCurve);
    fields("_fixResultMoveCurve", _fixResultMoveCurve);
}

}  // namespace Kovra
