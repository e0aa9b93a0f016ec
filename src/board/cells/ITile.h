#pragma once

#include <any>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "actors/status/ActorLevel.h"
#include "board/cells/Point2D.h"
#include "board/cells/TileSquareEdgeType.h"
#include "board/cells/TileStateFlag.h"
#include "board/pieces/AttackLevelType.h"

namespace Kovra {

enum class PlayerType;
class Tile;

/// A board cell as the rules see it: Tile on screen, a light copy in the opponent's search. What
/// both keep alike is stored here, so that the searches read a cell without a virtual call.
class ITile {
public:
    virtual ~ITile() = default;

    Point2D Index() const { return _index; }
    void SetIndex(Point2D index) { _index = index; }
    /// The cell's place in the board's row-major array.
    int Index1D() const { return _index1D; }
    void SetIndex1D(int index) { _index1D = index; }

    /// The cell on screen, or null for a light copy.
    virtual Tile* AsTile() { return nullptr; }
    /// A new cell of the same kind, which lives as long as the handle.
    virtual std::shared_ptr<ITile> CreateClone() const = 0;
    /// Takes the state bits and the two indices, nothing else.
    void Copy(const ITile& source);

    TileStateFlag State() const { return _stateFlag; }
    /// Whether the state was written since the cell's last update.
    virtual bool IsModify() const { return false; }
    /// The bits that were set since the cell's last update and still are.
    TileStateFlag FreshState() const { return _stateFlag & _freshFlag; }
    void ClearModify() {
        _modify = false;
        _freshFlag = TileStateFlag::None;
    }
    void ClearState() { _stateFlag = TileStateFlag::None; }
    void SetStateFlag(TileStateFlag state) {
        Modify(_stateFlag | state);
        _freshFlag = _freshFlag | state;
    }
    void ResetStateFlag(TileStateFlag state) { Modify(_stateFlag & ~state); }
    void EnableStateFlag(TileStateFlag flag, bool enable) {
        enable ? SetStateFlag(flag) : ResetStateFlag(flag);
    }

    /// Whether `state` has any bit of `check` or, with fullCheck, all of them.
    static constexpr bool HasState(TileStateFlag state, TileStateFlag check, bool fullCheck) {
        return fullCheck ? (state & check) == check : (state & check) != TileStateFlag::None;
    }
    bool HasState(TileStateFlag check, bool fullCheck = false) const {
        return HasState(_stateFlag, check, fullCheck);
    }
    static constexpr bool SameState(TileStateFlag a, TileStateFlag b) { return a == b; }
    bool SameState(TileStateFlag check) const { return SameState(_stateFlag, check); }
    /// With `has`, whether any bit of `check` is set; without, whether the state is exactly that.
    bool CheckState(TileStateFlag check, bool has) const {
        return has ? HasState(check) : SameState(check);
    }

    bool HasInSqure() const { return HasState(TileStateFlag::InSquare); }
    bool HasBlock() const { return HasState(TileStateFlag::HoleLevel3); }
    bool HasPlayer() const { return HasState(TileStateFlag::Player); }
    bool HasEnemy() const { return HasState(TileStateFlag::Enemy); }
    bool HasHole() const { return HasState(TileStateMask::Hole); }
    bool HasReadyHole() const { return HasState(TileStateFlag::ReadyHole); }

    /// The cell's shape on the outline of a group of side I or Other; any other side is an error.
    TileSquareEdgeType GetSquareEdgeType(PlayerType side) const;
    void SetSquareEdgeType(PlayerType side, TileSquareEdgeType type);

    /// The hardest hit painted on the cell in this frame.
    AttackLevelType AttackLevel() const { return _attackLevel; }
    /// The special-attack level of the side that last painted the cell in this frame.
    ActorLevel ActorAttackLevel() const { return _actorAttackLevel; }
    /// Raises the attack level, never lowers it, and replaces the actor's level.
    void SetAttackLevel(AttackLevelType attackLevel, ActorLevel actorLevel);
    void ResetAttackLevel();

    // A light copy has no buffs, extra data or animation.
    virtual void ClearBuffs() {}
    virtual bool HasExtraData(std::string_view /*key*/) const { return false; }
    virtual bool GetExtraData(std::any& /*value*/, std::string_view /*key*/) const { return false; }
    virtual void SetExtraData(std::string_view /*key*/, const std::any& /*value*/) {}
    virtual bool DeleteExtraData(std::string_view /*key*/) { return true; }
    virtual bool IsPlayDamageAnimation() const { return false; }

protected:
    bool _modify = false;

private:
    void Modify(TileStateFlag state) {
        _stateFlag = state;
        _modify = true;
    }

    TileStateFlag _stateFlag = TileStateFlag::None;
    TileStateFlag _freshFlag = TileStateFlag::None;
    Point2D _index;
    int _index1D = 0;
    std::array<TileSquareEdgeType, 2> _squareEdgeTypeArray{};
    AttackLevelType _attackLevel = AttackLevelType::Normal;
    ActorLevel _actorAttackLevel = ActorLevel::Level0;
};

/// Cells of one board, which outlives the list.
using CellList = std::vector<ITile*>;

}  // namespace Kovra
