/*
 * Registers the data of the factory lines, each kind calling its parent's Describe first, so that
 * a roulette line has its type and picture as well as its own weights and effects.
 */
#include "actors/items/ItemFactoryLine.h"

#include "actors/items/ItemBuffEffectObject.h"
#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"

namespace Kovra {

void ItemFactoryLineBase::Describe(Fields& fields) {
    fields("_itemType", ItemType);
}

void SpriteItemFactoryLine::Describe(Fields& fields) {
    ItemFactoryLine::Describe(fields);
    fields("_sprite", Sprite);
}

void SituationItemFactoryLine::Describe(Fields& fields) {
    SpriteItemFactoryLine::Describe(fields);
    fields("_situationRate", SituationRate);
    fields("_itemBuffEffectObject", ItemBuffEffectObject);
}

}  // namespace Kovra
