/*
 * Gives typed access to the item in a holder and keeps the roulette's image in step with it.
 */
#include "actors/items/ItemHolder.h"

#include "actors/items/Item.h"
#include "engine/ui/graphics/Image.h"

namespace Kovra {

// Null both when the holder has no item and when its item is not derived from Item.
std::shared_ptr<Item> ItemHolder::Item() const {
    const auto* item = std::get_if<std::shared_ptr<IItem>>(&HoldObject());
    return item ? std::dynamic_pointer_cast<Kovra::Item>(*item) : nullptr;
}

void ItemHolder::SetItem(std::shared_ptr<IItem> item) {
    SetHoldObject(item ? Content(std::move(item)) : Content());
}

void SituationItemImageHolder::Start() {
    _image = GetComponent<Image>();
}

void SituationItemImageHolder::ChangeItemImage() {
    const auto item = std::dynamic_pointer_cast<SituationItem>(Item());
    // Checked before the image is touched, so a wrong item leaves the old picture standing.
    if (Item() && !item) throw Error("{} holds an item that is no SituationItem", Path());
    _image->SetEnabled(item != nullptr);
    _image->Sprite = item ? item->Sprite : nullptr;
}

}  // namespace Kovra
