#pragma once

#include <map>
#include <string>
#include <string_view>

#include "actors/status/ActorBehaviourCharactor.h"
#include "board/cells/HoleLevel.h"
#include "board/cells/ITile.h"
#include "board/cells/ImpactType.h"
#include "foundation/collections/ExtraData.h"

namespace Kovra {

namespace Engine {
class Collider2D;
}

/// Keys of the int that marks the squares of a side's last put; -1 is "not in one".
namespace TileExtraDataKey {
inline constexpr std::string_view LAST_SQUARE_GROUP_OF_PLAYER = "LAST_SQUARE_PLAYER";
inline constexpr std::string_view LAST_SQUARE_GROUP_OF_ENEMY = "LAST_SQUARE_ENEMY";
}  // namespace TileExtraDataKey

/// One board cell on screen. Its state bits are the truth; four animation layers (the owner's
/// tile, the hole, the flash of a finished combo and the warning before a hole) follow them.
class Tile : public ActorBehaviourCharactor, public ITile {
public:
    using HoleLevel = Kovra::HoleLevel;
    using ImpactType = Kovra::ImpactType;

    /// The triggers that show one state bit coming and going. Any part may be absent.
    struct StateAnimationTriggerInfo {
        TileStateFlag ChangeState = TileStateFlag::None;
        Ref<Animator> Layer;
        std::string_view OnTriggerName;
        std::string_view OffTriggerName;
    };

    Tile();
    void Describe(Fields& fields) override;

    /// One frame of play: ticks the buffs, then forgets side I's preview and the attack levels.
    void Upate(float deltaTime);

    Tile* AsTile() override { return this; }
    std::shared_ptr<ITile> CreateClone() const override;
    bool IsModify() const override { return _modify; }
    void SetBackGroundState(bool enable) { EnableStateFlag(TileStateFlag::BackGound, enable); }

    // Hole bits accumulate as a hole grows, and the lowest one names its level.
    HoleLevel GetHoleLevel() const;
    TileStateFlag GetHoleState() const { return State() & TileStateMask::Hole; }
    TileStateFlag GetNextHoleState() const;
    void SetHoleLevel(HoleLevel level);
    bool TryHoleLevelUp();
    /// Mends the cell outright, whatever its level.
    bool TryHoleLevelDown();
    bool TryClearReadyHole();
    /// Shakes a block.
    void SetTileVibration();

    bool HasUser(PlayerType side) const;
    /// Paints the cell for a piece that is put. The opponent's tile stays unless `overWrite`.
    bool TrySetPutStateWithAttackLevel(PlayerType side, AttackLevelType attackLevel,
                                       ActorLevel actorLevel, bool forceAttack, bool overWrite);
    /// Hands an unprotected tile to the other side.
    bool TryInversePieceTile();
    void EraseInverseProtection();
    /// Clears the tile and flashes the cell's share of the side's outline.
    void FinishCombo(PlayerType side);
    /// Lets a tile of side I bob, as it does beside a piece that lands.
    bool SetWave();

    void ClearBuffs() override;
    bool HasExtraData(std::string_view key) const override;
    bool GetExtraData(std::any& value, std::string_view key) const override;
    void SetExtraData(std::string_view key, const std::any& value) override;
    bool DeleteExtraData(std::string_view key) override;

    /// Whether a world point is within `hitRange` of the cell's centre on both axes.
    bool HitTest(Vector2 position, Vector2 hitRange) const;
    Ref<Collider2D> Collider() const { return _collider; }
    Ref<Animator> ReadyHoleAnimator() const { return _readyHoleAnimator; }

    /// Puts the layers straight into the look of the current state.
    void StartAnimation();
    void ResetAllTrigger();
    bool IsPlayDamageAnimation() const override;
    /// `flag` is a single bit; a combination is an error.
    const StateAnimationTriggerInfo& GetAnimationTriggerInfo(TileStateFlag flag) const;
    void SetStateLinkAnimation(TileStateFlag flag, bool enable);
    void SyncStateFlag(TileStateFlag /*state*/, bool /*changeAnimation*/) {}

    /// Degrees by which the shock wave of that type is turned.
    static float GetImpactRotateAngle(ImpactType type);

    /// The gimmick or timed change that last touched the cell.
    std::string StateChangerID;

protected:
    void Awake() override { InitializeLinkState(); }
    /// Empty: a cell has its status from the first, since boards are set up before they start.
    void Start() override {}

private:
    void InitializeLinkState();
    StateAnimationTriggerInfo CreateLinkStateInfo(TileStateFlag flag) const;
    void ShowOwnerAndHole();

    ExtraData _extraData;
    std::map<TileStateFlag, StateAnimationTriggerInfo> _linkState;
    Ref<Animator> _pieceAnimator;
    Ref<Animator> _holeAnimator;
    Ref<Animator> _finishComboAnimator;
    Ref<Animator> _readyHoleAnimator;
    Ref<Collider2D> _collider;
};

}  // namespace Kovra
