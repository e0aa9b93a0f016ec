#pragma once

#include <array>
#include <memory>
#include <vector>

#include "board/combos/ComboPacket.h"
#include "board/field/GameFieldDataController.h"
#include "board/groups/TileGroupData.h"

namespace Kovra {

class BaseGameData;
class GameScoreCalculatorBase;
class IActorController;

using TileGroupList = std::vector<std::shared_ptr<TileGroupData>>;

/// Follows one side's square groups from frame to frame. The board is searched afresh at every
/// update, and an id passes on through the cells: a merged group takes the smallest id, and of a
/// split one the part found first keeps it.
class TileGroupDataManager {
public:
    enum class GroupType {
        Player,             ///< The side's own cells: the combos, which mark their cells.
        WithReadyInSquare,  ///< Those and the squares that the held piece would complete.
    };

    static constexpr int EmptyGroupID = -1;

    /// The groups of one type.
    struct GroupTypeData {
        GroupTypeData() = default;
        GroupTypeData(int initialID, int cellCount, bool isCalcComboState);
        void InitializeGroupIDArray(int fillID);

        /// The last id handed out.
        int ID = EmptyGroupID;
        /// What the last update found, by ascending id.
        TileGroupList TileGroupDataList;
        /// By id, every group known since the last update that found none.
        TileGroupList TileGroupDictionary;
        /// For each cell, the id of the group that last took it.
        std::vector<int> TileGroupIDArray;
        bool IsCalcComboState = false;
    };

    void Initalize(BaseGameData& gameData, PlayerType side);
    /// The board outlives the tracker and keeps its size.
    void Initalize(const GameFieldDataController& boardController, PlayerType side);

    void Update();
    /// Asks the calculator what each group would score now, given the game's enemies. Does nothing
    /// until the three members below are set.
    void UpdateScore(ZevirSpan enemies);

    /// The list itself, which the next update refills. Empty before `Initalize`.
    const TileGroupList& GetTileGroupDatas(GroupType type) const {
        return _groupTypeData[static_cast<size_t>(type)].TileGroupDataList;
    }

    PlayerType UserType() const;
    void SetUserType(PlayerType side);

    static int AddId(GroupTypeData& typeData) { return ++typeData.ID; }
    /// The group's centre, or its nearest cell when that lies off it. Zero for light cell copies.
    Vector3 GetUIPosition(const TileGroupData& group) const;
    /// The step along the outline from `current`, having come from `previous`, which may be null.
    Point2D GetNextEdgeRelativePoint(const ITile* previous, const ITile& current) const;

    static void DumpTileGroup(const GroupTypeData& typeData, GroupType type);
    static void DebugEdgeBuffer(int count, int width, int height, const WorkBuffer& buffer);

    /// How far from a cell's centre a label point still counts as on it.
    Vector2 TileHalfSize{1, 1};

    // Not owned: the processor sets the first two, and keeps them for as long as it updates.
    IActorController* ActorController = nullptr;
    GameScoreCalculatorBase* ScoreCalculator = nullptr;
    /// Refilled for every forecast.
    std::shared_ptr<Kovra::BaseComboPacket> BaseComboPacket;

private:
    void UpdateGroups(GroupTypeData& typeData, TileStateFlag flag, bool fullCheck);
    static void ForgetGroups(GroupTypeData& typeData, TileStateFlag flag);
    TileGroupData& ClaimGroup(GroupTypeData& typeData, const CellList& cells) const;
    void Reshape(GroupTypeData& typeData, TileGroupData& group, const CellList& cells);
    void TraceOutline(TileGroupData& group);
    CellList TraceLoop(ITile& start, int pointCount);
    int ForecastComboCount(const TileGroupData& group, bool anyFirst) const;

    std::array<GroupTypeData, 2> _groupTypeData;
    TileStateFlag _playerTypeTileState = TileStateFlag::Player;
    GroupDictionary _groupDictionary;
    WorkBuffer _findSquareGroupListWorkBuffer;
    const GameFieldDataController* _fieldDataController = nullptr;
    CellList _workCells;
    bool _hasReshaped = false;
};

}  // namespace Kovra
