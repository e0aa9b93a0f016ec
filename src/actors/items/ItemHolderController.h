#pragma once

#include "actors/items/ItemHolderControllerBase.h"
#include "board/pieces/ItemType.h"

namespace Kovra {

class Item;
class ItemFactory;
class ItemHolder;
class SinglePlayItemCountBadgeUI;

/// A slot that offers one kind of item while its shutter is open. Play never unlocks it, so it
/// hands out one item a game.
class ItemHolderController : public ItemHolderControllerBase {
public:
    void Describe(Fields& fields) override;

    /// The item that it has handed out; null unless locked.
    std::shared_ptr<IItem> Item() const override;
    Ref<Kovra::ItemHolder> ItemHolder() const;

    Ref<Kovra::ItemFactory> ItemFactory;
    /// May be null.
    Ref<SinglePlayItemCountBadgeUI> ItemBadgeUI;
    /// Shown while the item is in use; the slot of the item's piece lies on or under its object.
    Ref<Component> ItemControllBehaviour;
    /// The slot gives way to the control component while it is locked.
    bool AutoHide = false;
    Kovra::ItemType ItemType = Kovra::ItemType::SpAttackLevelUp;

protected:
    void Start() override;
    void Update() override;
    bool _CanLock() override;
    bool _Lock() override;
    void _UnLock() override;

    /// Whether the item that it has handed out was used, and not given back.
    bool IsItemUsed() const;
    void ReleaseItem();

private:
    void ShowControl(bool isShown);

    std::shared_ptr<Kovra::Item> _item;
};

}  // namespace Kovra
