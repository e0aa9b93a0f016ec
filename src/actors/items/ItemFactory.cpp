/*
 * Turns factory lines into items, either by a given type or by a weighted draw. Both ways go
 * through the virtual _createItem, which settles the class of the item, but only the draw also
 * calls Finalize.
 */
#include "actors/items/ItemFactory.h"

#include "actors/items/Item.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"

namespace Kovra {

void ItemFactory::Describe(Fields& fields) {
    fields("_itemFactoryLineBaseList", ItemFactoryLineBaseList);
}

std::shared_ptr<IItem> ItemFactory::CreateItemFromType(ItemType itemType) {
    const bool hasLine = std::ranges::any_of(
        ItemFactoryLineBaseList, [&](const auto& line) { return line->ItemType == itemType; });
    return hasLine ? _createItem(itemType) : nullptr;
}

std::shared_ptr<IItem> ItemFactory::_createItem(ItemType itemType) {
    return std::make_shared<Item>(itemType);
}

std::shared_ptr<IItem> SituationItemFactory::CreateItemFromSituationType(
    PlayerType playerType, SituationItemFactoryLine::SituationType situation) {
    const auto& lines = ItemFactoryLineBaseList;
    if (lines.empty()) return nullptr;
    BaseGameData* game = CurrentGame::Data();
    if (!game) throw Error("{}: an item was rolled outside a game", Path());

    const auto weightOf = [&](const ItemFactoryLineBase* line) {
        // at() throws for a situation outside the table, such as Max.
        const auto& rates = line->Require<SituationItemFactoryLine>().SituationRate;
        return static_cast<float>(rates.at(static_cast<std::size_t>(situation)));
    };
    float sum = 0;
    for (const auto& line : lines) sum += weightOf(&*line);
    IRandom& random =
        game->GetUserRandomProvider(playerType, RandomType::RandomItem).GetThreadRandom();
    const float draw = random.Range(0.0f, sum);

    // The draw may be the sum itself, which is past every line: that goes to the last.
    float end = 0;
    // With weights 2, 3 and 5 a draw of 4 passes the first end at 2 and stops at the second, at 5.
    // The strict comparison keeps a line of weight 0 from being picked on its way.
    const auto chosen = std::find_if(lines.begin(), lines.end() - 1, [&](const auto& line) {
        end += weightOf(line);
        return draw < end;
    });
    // When all weights are 0 the search runs through to the last line, and this turns it into no
    // item.
    if (weightOf(*chosen) == 0) return nullptr;

    std::shared_ptr<IItem> item = _createItem((*chosen)->ItemType);
    item->Finalize(**chosen);
    return item;
}

std::shared_ptr<IItem> SituationItemFactory::_createItem(ItemType itemType) {
    return std::make_shared<SituationItem>(itemType);
}

}  // namespace Kovra
