#pragma once

#include <memory>
#include <vector>

#include "actors/items/IItem.h"
#include "actors/status/ActorStatus.h"
#include "engine/core/Ref.h"

namespace Kovra {

class ActorPlayer;
class TetriminoHolderController;
struct ItemBuffEffectObject;
enum class StockItemType;

/// An item and what each kind of it does. Make it with `std::make_shared`.
class Item : public IItem, public std::enable_shared_from_this<Item> {
public:
    explicit Item(ItemType type) : _itemType(type) {}

    /// The stock that single play takes such an item from; None for the items of versus play.
    static StockItemType ConvertSinlePlayItemTypeToItemDataType(ItemType type);

    bool IsRunning() const override { return _isRunning; }
    ItemType Type() const override { return _itemType; }
    /// Shows the control component and has the piece slot in it offer this item.
    bool Equip() override;
    void Apply() override;
    void Finalize(ItemFactoryLineBase& /*lineBase*/) override {}

    /// Runs the last buff that the item made on the owner's status.
    void ExecBuff();

    /// Who took the item, and who gets its buffs.
    Ref<ActorPlayer> Owner;
    Ref<ActorPlayer> Target;
    /// Shown while the item is in use.
    Ref<Component> ControlComponent;

protected:
    virtual void ApplyNextWaitTimeZero();
    virtual void ApplyLightVoxbar();

    std::shared_ptr<ItemBuffEffectObject> _itemBuffEffectObject;

private:
    void ApplyInverseProtection();
    void GrantExp(ActorStatusBuff::BuffType type, float exp, ActorPlayer& receiver);
    /// The owner's normal slots that hold a piece, each now showing the item's effect.
    std::vector<Ref<TetriminoHolderController>> MarkFilledSlots() const;

    ItemType _itemType;
    bool _isRunning = false;
    /// Holds the amount that an experience buff adds.
    ActorStatus _diffStatus;
    std::shared_ptr<ActorStatusBuff> _createBuff;
};

/// An item with a picture.
class SpriteItem : public Item {
public:
    using Item::Item;

    /// Throws unless the line is a `SpriteItemFactoryLine`.
    void Finalize(ItemFactoryLineBase& lineBase) override;

    std::shared_ptr<Engine::Sprite> Sprite;
};

/// An item of the versus roulette, which shows where its buffs are.
class SituationItem : public SpriteItem {
public:
    using SpriteItem::SpriteItem;

    /// Throws unless the line is a `SituationItemFactoryLine`.
    void Finalize(ItemFactoryLineBase& lineBase) override;

    Ref<ActorPlayer> Opponent;
};

}  // namespace Kovra
