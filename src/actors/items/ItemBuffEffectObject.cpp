/*
 * Lists the three effect templates under their field names, so that a factory line can carry them
 * to its items.
 */
#include "actors/items/ItemBuffEffectObject.h"

#include "engine/core/Fields.h"
#include "engine/core/Template.h"

namespace Kovra {

void ItemBuffEffectObject::Describe(Fields& fields) {
    fields("_tileEffect", TileEffect);
    fields("_holderEffect", HolderEffect);
    fields("_tetriminoEffect", TetriminoEffect);
}

}  // namespace Kovra
