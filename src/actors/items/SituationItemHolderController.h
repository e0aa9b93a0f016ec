#pragma once

#include <string>

#include "actors/items/ItemHolderController.h"

namespace Kovra {

class SituationItem;
class SituationItemImageHolder;
class SlotReelUI;
enum class RouletteEventType;

/// The roulette of versus play. When its side may have an item it draws one, spins the reel to
/// that item's symbol, and then offers it.
class SituationItemHolderController : public ItemHolderController {
public:
    enum class SlotState { Start, Move, End, Stop };

    /// The reel's symbol for the item; empty for none, and for a kind without a symbol.
    static std::string GetSlotCheatID(const Kovra::SituationItem* item);

    void Describe(Fields& fields) override;

    Ref<Kovra::SituationItemImageHolder> SituationItemImageHolder() const;
    /// The item that it has handed out.
    std::shared_ptr<Kovra::SituationItem> SituationItem() const;
    /// An image on the slot's own object shows a faded copy of the item that was taken.
    void ChangeItemSprite();

protected:
    void Start() override;
    void Update() override;
    void _UnLock() override;

private:
    void Roll();
    void AdvanceReel();
    void Raise(RouletteEventType type) const;

    Ref<SlotReelUI> _slotReelUI;
    std::shared_ptr<Template> _originalCreateItemEffect;
    Ref<SceneObject> _createItemEffect;
    std::shared_ptr<Kovra::SituationItem> _createItem;
    SlotState _slotState = SlotState::Stop;
    /// The image's own picture, while an item's takes its place.
    std::shared_ptr<Sprite> _restingSprite;
};

}  // namespace Kovra
