/*
 * Carries an item from its slot to its effect. Equip announces it to the target with a buff and
 * shows its control, and Apply then acts by item type, either through a buff on a player or
 * through the pieces resting in the owner's slots. The latest player buff is kept in _createBuff,
 * where ExecBuff finds it. Finalize supplies the picture and effects, and an item that never
 * received effects still works, only without marks on the slots.
 */
#include "actors/items/Item.h"

#include "actors/items/ItemBuffEffectObject.h"
#include "actors/items/ItemFactoryLine.h"
#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "actors/status/ActorStatusBuffWithEffect.h"
#include "board/holders/ItemTetriminoHolderController.h"
#include "board/holders/SpecialTetriminoHolderController.h"
#include "board/pieces/TetriminoBase.h"
#include "foundation/records/ItemStocks.h"

namespace Kovra {
namespace {

using BuffType = ActorStatusBuff::BuffType;

constexpr int OneUse = 1;
constexpr float WaitTimeZeroSeconds = 15;
constexpr float LevelUpExp = 1;
constexpr float IncreaseExp = 0.2f;

}  // namespace

StockItemType Item::ConvertSinlePlayItemTypeToItemDataType(ItemType type) {
    switch (type) {
        case ItemType::Square1x1:
            return StockItemType::SpAttack1x1;
        case ItemType::Square2x2:
            return StockItemType::SpAttack2x2;
        case ItemType::SpAttackLevelUp:
            return StockItemType::SpAttackLevelUp;
        case ItemType::WaitTimeZero:
            return StockItemType::CoolTimiZero;
        default:
            return StockItemType::None;
    }
}

// Succeeds even without a control component, in which case the buff alone marks the item as in
// use.
bool Item::Equip() {
    _createBuff = std::make_shared<ActorStatusBuff>(BuffType::ItemTetrimino, OneUse, this);
    if (ControlComponent) {
        SceneObject& control = ControlComponent->Object();
        control.SetActive(true);
        if (const auto slot = control.GetComponentInChildren<ItemTetriminoHolderController>()) {
            // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the item,
            // and that would happen before the buff is added.
            slot->OwnerItem = shared_from_this();
        }
    }
    Target->StatusController()->AddStatusBuff(_createBuff);
    _isRunning = true;
    return true;
}

// Square1x1 and Square2x2 have no case here and do nothing on Apply; their part is played by the
// slot that Equip hands the item to.
void Item::Apply() {
    switch (_itemType) {
        case ItemType::SpAttackLevelUp:
            return GrantExp(BuffType::SpAttackLevelUp, LevelUpExp, *Target);
        case ItemType::IncreaseSpPoint:
            return GrantExp(BuffType::IncreaseSpPoint, IncreaseExp, *Owner);
        case ItemType::WaitTimeZero:
            // Takes the place of the buff that Equip stored, so a later ExecBuff runs this one.
            _createBuff = std::make_shared<ActorStatusBuff>(BuffType::InvalidWaitTime,
                                                            WaitTimeZeroSeconds, this);
            return Target->StatusController()->AddStatusBuff(_createBuff);
        case ItemType::InverseProtection:
            return ApplyInverseProtection();
        case ItemType::NextWaitTimeZero:
            return ApplyNextWaitTimeZero();
        case ItemType::LightVoxbar:
            return ApplyLightVoxbar();
        default:
            return;
    }
}

// Does nothing until Equip or Apply has stored a buff. The buffs put on pieces are not stored, so
// after those items it still runs the one from Equip.
void Item::ExecBuff() {
    if (_createBuff) _createBuff->Exec(Owner->Status(), &_diffStatus);
}

void Item::GrantExp(BuffType type, float exp, ActorPlayer& receiver) {
    _createBuff = std::make_shared<ActorStatusBuff>(type, OneUse, this);
    // The amount has to be set before ExecBuff, which hands _diffStatus to the buff.
    _diffStatus.SetSpAttackExp(exp);
    ExecBuff();
    receiver.StatusController()->AddStatusBuff(_createBuff);
}

void Item::ApplyInverseProtection() {
    const auto tileEffect = _itemBuffEffectObject ? _itemBuffEffectObject->TileEffect : nullptr;
    for (const auto& slot : MarkFilledSlots()) {
        // Each piece gets a buff object of its own, so none is shared between slots. The resting
        // piece needs no null test, since MarkFilledSlots leaves empty slots out.
        slot->RestingTetrimino()->AddStatusBuff(
            std::make_shared<ActorStatusBuffWithEffect>(BuffType::InverseProtection, tileEffect,
                                                        OneUse),
            _itemBuffEffectObject);
    }
}

void Item::ApplyNextWaitTimeZero() {
    for (const auto& slot : MarkFilledSlots()) {
        slot->RestingTetrimino()->AddStatusBuff(
            std::make_shared<ActorStatusBuff>(BuffType::NextWaitTimeZero, OneUse),
            _itemBuffEffectObject);
    }
}

void Item::ApplyLightVoxbar() {
    for (const auto& slot : MarkFilledSlots())
        slot->SetTetriminoFromType(PieceData::TetriminoType::I);
}

// Despite being const it has a visible result: each call creates the holder effect again on every
// slot it returns, so call it once per use. With three normal slots, the middle one empty, and a
// special slot, it returns two.
std::vector<Ref<TetriminoHolderController>> Item::MarkFilledSlots() const {
    std::vector<Ref<TetriminoHolderController>> slots;
    for (const auto& slot : Owner->OwnerController->SelectableTetriminoHolderControllerList()) {
        if (slot.As<SpecialTetriminoHolderController>() || !slot->RestingTetrimino()) continue;
        if (_itemBuffEffectObject && _itemBuffEffectObject->HolderEffect) {
            slot->CreateWithAddBuffEffect(_itemBuffEffectObject->HolderEffect);
        }
        slots.push_back(slot);
    }
    return slots;
}

void SpriteItem::Finalize(ItemFactoryLineBase& lineBase) {
    Sprite = lineBase.Require<SpriteItemFactoryLine>().Sprite;
}

void SituationItem::Finalize(ItemFactoryLineBase& lineBase) {
    // The picture is taken first, so a line that is only a SpriteItemFactoryLine sets it before
    // the next statement throws.
    SpriteItem::Finalize(lineBase);
    _itemBuffEffectObject = lineBase.Require<SituationItemFactoryLine>().ItemBuffEffectObject;
}

}  // namespace Kovra
