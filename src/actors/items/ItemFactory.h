#pragma once

#include <memory>
#include <vector>

#include "actors/items/ItemFactoryLine.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

class IItem;

/// Makes the items that its lines name.
class ItemFactory : public Component {
public:
    void Describe(Fields& fields) override;

    /// A bare item, without picture or effects; null when no line has the type.
    std::shared_ptr<IItem> CreateItemFromType(ItemType itemType);

    std::vector<Ref<ItemFactoryLineBase>> ItemFactoryLineBaseList;

protected:
    virtual std::shared_ptr<IItem> _createItem(ItemType itemType);
};

/// The roulette's factory. All its lines are `SituationItemFactoryLine`s.
class SituationItemFactory : public ItemFactory {
public:
    /// Draws a line by its weight from the side's item stream. Null when no line has any.
    std::shared_ptr<IItem> CreateItemFromSituationType(
        PlayerType playerType, SituationItemFactoryLine::SituationType situation);

protected:
    std::shared_ptr<IItem> _createItem(ItemType itemType) override;
};

}  // namespace Kovra
