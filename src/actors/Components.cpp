/*
 * Adds the component classes of the actors to the given `ComponentTypes`, one `Add` call for each
 * class, and keeps no state of its own.
 */
#include "actors/ai/AIPlayerControlUI.h"
#include "actors/emotion/DefaultStateMachineRelay.h"
#include "actors/emotion/EmotionActor.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/Zevir.h"
#include "actors/items/ItemFactory.h"
#include "actors/items/ItemHolder.h"
#include "actors/items/ItemHolderController.h"
#include "actors/items/SituationItemHolderController.h"
#include "engine/core/ComponentTypes.h"

namespace Kovra {

void RegisterActorsComponents(ComponentTypes& types) {
    // The list is in alphabetical order. Classes such as `DiveZevir` and `ItemFactoryLine` have no
    // include of their own name above and come in through the other headers.
    types.Add<AIPlayerControlUI>();
    types.Add<DefaultStateMachineRelay>();
    types.Add<DiveZevir>();
    types.Add<EmotionActor>();
    types.Add<EnemyManager>();
    types.Add<ItemFactory>();
    types.Add<ItemFactoryLine>();
    types.Add<ItemHolder>();
    types.Add<ItemHolderController>();
    types.Add<SituationItemFactory>();
    types.Add<SituationItemFactoryLine>();
    types.Add<SituationItemHolderController>();
    types.Add<SituationItemImageHolder>();
    types.Add<SpriteItemFactoryLine>();
    types.Add<Zevir>();
}

}  // namespace Kovra
