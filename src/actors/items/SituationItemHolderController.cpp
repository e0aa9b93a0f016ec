/*
 * Draws an item for its side, spins a reel for it and offers the item once the reel has stopped.
 * Update rolls when the player's CanCreateRandomItem asks for it and the slot is unlocked; in
 * other frames it moves `_slotState` along, from Start through Move and End to Stop. `_createItem`
 * carries the drawn item through those frames, and locking hands it out as in the base class.
 */
#include "actors/items/SituationItemHolderController.h"

#include "actors/items/Item.h"
#include "actors/items/ItemFactory.h"
#include "actors/items/ItemHolder.h"
#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/events/EventParams.h"
#include "modes/core/GameProcessorBase.h"
#include "presentation/reel/SlotReelUI.h"

namespace Kovra {
namespace {

constexpr float TakenAlpha = 0.5f;

}  // namespace

std::string SituationItemHolderController::GetSlotCheatID(const Kovra::SituationItem* item) {
    using enum Kovra::ItemType;
    // A null item is read as `None`, which has no case of its own and so gives the empty string.
    switch (item ? item->Type() : None) {
        case InverseProtection:
            return "AVoxField";
        case IncreaseSpPoint:
            return "Drink";
        case NextWaitTimeZero:
            return "KasoVoxMachine";
        case InVoxBomb:
            return "InVoxBomb";
        case LightVoxbar:
            return "LightVoxbar";
        default:
            return {};
    }
}

void SituationItemHolderController::Describe(Fields& fields) {
    ItemHolderController::Describe(fields);
    fields("_slotReelUI", _slotReelUI);
    fields("_originalCreateItemEffect", _originalCreateItemEffect);
}

Ref<SituationItemImageHolder> SituationItemHolderController::SituationItemImageHolder() const {
    return Holder().As<Kovra::SituationItemImageHolder>();
}

std::shared_ptr<SituationItem> SituationItemHolderController::SituationItem() const {
    return std::dynamic_pointer_cast<Kovra::SituationItem>(Item());
}

void SituationItemHolderController::Start() {
    ItemHolderController::Start();
    // Kept now, because ChangeItemSprite overwrites the image's sprite in later frames.
    if (const auto image = GetComponent<Image>()) _restingSprite = image->Sprite;
    if (_originalCreateItemEffect) {
        _createItemEffect = Instantiate(_originalCreateItemEffect, &Object());
    }
}

void SituationItemHolderController::Update() {
    const Ref<ActorPlayer> user = CurrentGame::User(UserType);
    if (!user) return;

    // The request is cleared only after a roll, so one that comes while the slot is locked waits
    // until it is unlocked.
    if (user->CanCreateRandomItem && !IsLock()) {
        Roll();
        user->CanCreateRandomItem = false;
    } else {
        AdvanceReel();
    }
    ChangeItemSprite();
}

void SituationItemHolderController::Roll() {
    // The old item has to go first: the Stop state fills only an empty holder, so the new draw
    // would otherwise never be offered.
    SituationItemImageHolder()->SetItem(nullptr);
    _createItem = std::dynamic_pointer_cast<Kovra::SituationItem>(
        ItemFactory.As<SituationItemFactory>()->CreateItemFromSituationType(
            UserType, SituationItemFactoryLine::SituationType::Balance));
    _slotReelUI->Object().SetActive(true);
    // Only the state is set here. The reel itself starts in a later Update, since a frame either
    // rolls or advances the reel.
    _slotState = SlotState::Start;
}

void SituationItemHolderController::AdvanceReel() {
    switch (_slotState) {
        case SlotState::Start:
            Raise(RouletteEventType::Start);
            // The item is already drawn, so the spin decides nothing; the symbol is passed on
            // before the reel starts.
            _slotReelUI->CheatSymbolID = GetSlotCheatID(_createItem.get());
            _slotReelUI->SlotStart();
            _slotState = SlotState::Move;
            break;
        case SlotState::Move:
            if (!_slotReelUI->IsReelMove) _slotState = SlotState::End;
            break;
        case SlotState::End:
            _slotState = SlotState::Stop;
            Raise(RouletteEventType::Stop);
            _slotReelUI->Object().SetActive(false);
            if (_createItemEffect) _createItemEffect->SetActive(true);
            break;
        case SlotState::Stop:
            // Runs in every frame spent in Stop. After a cancel `_createItem` is still set, so the
            // same item is offered again; after use it is null and the holder stays empty until
            // the next roll.
            if (!ItemHolder()->Item()) ItemHolder()->SetItem(_createItem);
            break;
    }
}

void SituationItemHolderController::Raise(RouletteEventType type) const {
    GameProcessorBase::Current()->ExecGameEvent(EventType::Roulette,
                                                RouletteEventParam::Create(type), UserType);
}

void SituationItemHolderController::_UnLock() {
    SituationItemImageHolder()->SetItem(nullptr);
    SituationItemImageHolder()->ChangeItemImage();
    // Must come before ReleaseItem, since IsItemUsed reads the item that it clears. Unlike the
    // base class, this takes nothing from the side's stock.
    if (IsItemUsed()) {
        _createItem = nullptr;
        _slotState = SlotState::Stop;
    }
    if (_createItemEffect) _createItemEffect->SetActive(false);
    ReleaseItem();
}

void SituationItemHolderController::ChangeItemSprite() {
    const Ref<Image> image = GetComponent<Image>();
    if (!image) return;
    // This is the item handed out by locking, not the one on offer, so the sprite changes only
    // once the item is taken: alpha 0.5 then, and 1 with the resting sprite otherwise.
    const auto taken = SituationItem();
    image->Sprite = taken ? taken->Sprite : _restingSprite;
    image->Color = Color().WithAlpha(taken ? TakenAlpha : 1);
}

}  // namespace Kovra
