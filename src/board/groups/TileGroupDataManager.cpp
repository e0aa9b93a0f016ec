/*
 * Follows a side's square groups from update to update, once for scoring and once for a forecast
 * with the held piece. Initalize must come before Update, which finds the groups, matches them to
 * known ones by the ids kept per cell, and traces the outlines again if any group was reshaped.
 * UpdateScore then works on the lists that Update left. The outline tracing and the score pass
 * share the same work buffers, so their contents last only until the next use.
 */
#include "board/groups/TileGroupDataManager.h"

#include <algorithm>
#include <utility>

#include "actors/players/IActorController.h"
#include "actors/status/ActorStatus.h"
#include "board/cells/Tile.h"
#include "board/cells/TileStateConverter.h"
#include "board/game/BaseGameData.h"
#include "modes/score/GameScoreCalculatorBase.h"

namespace Kovra {
namespace {

using Edge = TileSquareEdgeType;

// Rows are numbered downwards, so a step up lowers y.
constexpr Point2D StepUp{0, -1}, StepDown{0, 1}, StepLeft{-1, 0}, StepRight{1, 0};

/// A cell that the outline passes twice is left by the way that suits the cell before it.
Point2D OutlineStep(Edge previous, Edge current) {
    using enum TileSquareEdgeType;
    // The walk keeps clockwise around a group: right along the top, down the right side, left
    // along the bottom and up the left side.
    switch (current) {
        case Up:
        case OutCornerLeftUp:
        case InCornerRightUp:
            return StepRight;
        case Right:
        case OutCornerRightUp:
        case InCornerRightDown:
            return StepDown;
        case Down:
        case OutCornerRightDown:
        case InCornerLeftDown:
            return StepLeft;
        case Left:
        case OutCornerLeftDown:
        case InCornerLeftUp:
            return StepUp;
        // The shapes tested here send the outline left into this cell, and it then turns down;
        // coming from elsewhere it turns up. The next case does the same for an outline that comes
        // down, which turns right instead of left.
        case InCornerLeftUpAndRightDown:
            return previous == Down || previous == OutCornerRightDown ||
                           previous == DownInCornerRightUp
                       ? StepDown
                       : StepUp;
        case InCornerLeftDownAndRightUp:
            return previous == Right || previous == OutCornerRightUp ||
                           previous == RightInCornerLeftUp
                       ? StepRight
                       : StepLeft;
        // For this shape and those below, one particular previous shape changes the way. After
        // DownInCornerRightUp this one steps right; after others, and at the start of a loop,
        // left.
        case UpInCornerLeftDown:
            return previous == DownInCornerRightUp ? StepRight : StepLeft;
        case UpInCornerRightDown:
            return previous == DownInCornerLeftUp ? StepDown : StepRight;
        case DownInCornerLeftUp:
            return previous == UpInCornerRightDown ? StepUp : StepLeft;
        case DownInCornerRightUp:
            return previous == UpInCornerLeftDown ? StepLeft : StepRight;
        case LeftInCornerRightUp:
            return previous == RightInCornerLeftDown ? StepRight : StepUp;
        case LeftInCornerRightDown:
            return previous == RightInCornerLeftUp ? StepUp : StepDown;
        case RightInCornerLeftUp:
            return previous == LeftInCornerRightDown ? StepDown : StepUp;
        case RightInCornerLeftDown:
            return previous == LeftInCornerRightUp ? StepLeft : StepDown;
        default:
            // No shape means no step, so the walk finds the same cell again and TraceLoop's own
            // limits have to end it.
            return Point2D::zero;
    }
}

Vector3 PositionOf(ITile* cell) {
    return cell->AsTile()->Object().Position();
}

}  // namespace

// Each cell starts with the empty id, so the first groups found have nothing to claim.
TileGroupDataManager::GroupTypeData::GroupTypeData(int initialID, int cellCount,
                                                   bool isCalcComboState)
    : ID(initialID), TileGroupIDArray(cellCount, initialID), IsCalcComboState(isCalcComboState) {}

void TileGroupDataManager::GroupTypeData::InitializeGroupIDArray(int fillID) {
    std::ranges::fill(TileGroupIDArray, fillID);
}

void TileGroupDataManager::Initalize(BaseGameData& gameData, PlayerType side) {
    Initalize(gameData.FieldDataController, side);
}

void TileGroupDataManager::Initalize(const GameFieldDataController& boardController,
                                     PlayerType side) {
    // Only the address is kept, so the board must outlive the updates of this tracker.
    _fieldDataController = &boardController;
    SetUserType(side);
    if (ITile* first = boardController.GetTile(0); first && first->AsTile()) {
        TileHalfSize = Vector2(first->AsTile()->Object().WorldScale());
    }
    const int cellCount = boardController.TileCount();
    // The order matters: Update unpacks the first entry as the scoring groups and the second as
    // the forecast. Assigning both also drops the groups of an earlier board.
    _groupTypeData = {GroupTypeData(EmptyGroupID, cellCount, true),
                      GroupTypeData(EmptyGroupID, cellCount, false)};
    // One entry per cell, since the buffer is indexed by Index1D.
    _findSquareGroupListWorkBuffer.assign(cellCount, 0);
}

// The side is stored only as its tile state and is converted back here.
PlayerType TileGroupDataManager::UserType() const {
    return TileStateConverter::StateToUserType(_playerTypeTileState);
}

void TileGroupDataManager::SetUserType(PlayerType side) {
    _playerTypeTileState = TileStateConverter::UserTypeToState(side);
}

void TileGroupDataManager::Update() {
    if (!_fieldDataController) throw Error("A group tracker was updated before it had a board");
    // In this order: the forecast reads the InSquare marks that the scoring groups have just set.
    auto& [scoring, forecast] = _groupTypeData;
    UpdateGroups(scoring, _playerTypeTileState, true);
    // Side Other's preview bits are never taken back: with them, its forecast would be the whole
    // trail of its drags.
    const TileStateFlag preview =
        UserType() == PlayerType::I ? TileStateFlag::PlayerReadyInSquare : TileStateFlag::None;
    UpdateGroups(forecast, _playerTypeTileState | preview, false);

    // Outline shapes are kept on the cells, which groups old and new have in common, so one group's
    // change can spoil another's outline. The forecast goes last, because it is the one drawn.
    if (!std::exchange(_hasReshaped, false)) return;
    for (const GroupTypeData& typeData : _groupTypeData) {
        for (const auto& group : typeData.TileGroupDataList) TraceOutline(*group);
    }
}

void TileGroupDataManager::UpdateGroups(GroupTypeData& typeData, TileStateFlag flag,
                                        bool fullCheck) {
    if (!_fieldDataController->FindSquareGroupList(_groupDictionary, _findSquareGroupListWorkBuffer,
                                                   flag, fullCheck)) {
        ForgetGroups(typeData, flag);
        return;
    }

    // Unfinished means free to be claimed during the loop, and gone once the loop is over.
    for (const auto& group : typeData.TileGroupDataList) group->SetIsFinishUpdate(false);
    const TileStateFlag ready = TileStateConverter::UserTypeToReadyInSquareState(UserType());
    for (CellList& cells : _groupDictionary) {
        // Sorting makes the comparison with the stored TileList independent of the order in which
        // the search met the cells.
        std::ranges::sort(cells, {}, &ITile::Index1D);
        TileGroupData& group = ClaimGroup(typeData, cells);
        // The list is still that of the last update. It is filled in dictionary order, so its ids
        // ascend as the binary search requires.
        const bool wasListed = std::ranges::binary_search(typeData.TileGroupDataList, group.ID, {},
                                                          &TileGroupData::ID);
        // A group that was away is reshaped even with unchanged cells, because other groups may
        // have overwritten its ids and outline shapes meanwhile.
        if (!wasListed || cells != group.TileList) Reshape(typeData, group, cells);
        // This must follow Reshape, since the flags are worked out from the new TileList. It also
        // stops the next set of cells from claiming the same group.
        group.SetIsFinishUpdate(true);
        // Also when the cells are the same: a put turns the previewed ones into tiles in place.
        group.HasRedayInSquare =
            std::ranges::any_of(cells, [&](const ITile* cell) { return cell->HasState(ready); });
    }

    // Groups that were not found leave the list but stay in the dictionary, which keeps the
    // positions of the others and lets a lost group be claimed again.
    typeData.TileGroupDataList.clear();
    for (const auto& group : typeData.TileGroupDictionary) {
        if (group->IsFinishUpdate()) typeData.TileGroupDataList.push_back(group);
    }
}

void TileGroupDataManager::ForgetGroups(GroupTypeData& typeData, TileStateFlag flag) {
    // No id has been given out since the last reset, so there is nothing to clear.
    if (typeData.ID == EmptyGroupID) return;
    for (const auto& group : typeData.TileGroupDataList) {
        for (ITile* cell : group->TileList) {
            // A cell that no longer has the searched state is left alone.
            if (cell->HasState(flag)) cell->ResetStateFlag(TileStateFlag::InSquare);
        }
    }
    // Ids are positions in the dictionary, so the counter, the dictionary and the ids on the cells
    // are reset together. An id left on a cell would point into an empty dictionary.
    typeData.ID = EmptyGroupID;
    typeData.TileGroupDataList.clear();
    typeData.TileGroupDictionary.clear();
    typeData.InitializeGroupIDArray(EmptyGroupID);
}

// The lowest id found on the cells wins. When groups 2 and 5 merge, the union goes on as 2. When
// group 2 splits, the first part keeps 2, and the second finds it already finished and becomes a
// new group.
TileGroupData& TileGroupDataManager::ClaimGroup(GroupTypeData& typeData,
                                                const CellList& cells) const {
    int id = EmptyGroupID;
    for (const ITile* cell : cells) {
        const int held = typeData.TileGroupIDArray[cell->Index1D()];
        if (held != EmptyGroupID && (id == EmptyGroupID || held < id)) id = held;
    }
    TileGroupList& known = typeData.TileGroupDictionary;
    if (id != EmptyGroupID && !known[id]->IsFinishUpdate()) return *known[id];

    // The new group goes to the end, so the id from AddId has to equal that position for later
    // lookups.
    return *known.emplace_back(
        std::make_shared<TileGroupData>(AddId(typeData), UserType(), typeData.IsCalcComboState));
}

void TileGroupDataManager::Reshape(GroupTypeData& typeData, TileGroupData& group,
                                   const CellList& cells) {
    // The old cells lose their shapes before the list is replaced, or a cell that left the group
    // would keep its outline. Their entries in the id array stay, so a later group there can still
    // claim this one.
    for (ITile* cell : group.TileList) cell->SetSquareEdgeType(group.PlayerType, Edge::None);
    group.TileList = cells;
    // Needs the new TileList, from which the position is worked out.
    group.UIPosition = GetUIPosition(group);
    for (const ITile* cell : cells) typeData.TileGroupIDArray[cell->Index1D()] = group.ID;
    // Update acts on this only after both kinds of group are done.
    _hasReshaped = true;
}

void TileGroupDataManager::TraceOutline(TileGroupData& group) {
    WorkBuffer& untraced = _findSquareGroupListWorkBuffer;
    CellList& edge = _workCells;
    edge.clear();
    _fieldDataController->SearchEdgeTile(edge, untraced, group.TileList);
    const int pointCount =
        _fieldDataController->SetEdgeType(group.PlayerType, edge, group.TileList, untraced, false);

    group.EdgeTileList.clear();
    for (ITile* start : edge) {
        // TraceLoop clears the mark of each cell it passes, so a cell still marked belongs to a
        // loop not yet walked. A ring of cells around one gap thus gives two loops.
        if (untraced[start->Index1D()]) group.EdgeTileList.push_back(TraceLoop(*start, pointCount));
    }
}

CellList TileGroupDataManager::TraceLoop(ITile& start, int pointCount) {
    CellList loop;
    const ITile* previous = nullptr;
    // The walk ends back at its start, off the board, or after pointCount cells, which keeps a
    // path that never closes from running on for ever. A 3 x 3 block gives a loop of eight cells.
    for (ITile* cell = &start; cell && std::ssize(loop) < pointCount;) {
        _findSquareGroupListWorkBuffer[cell->Index1D()] = 0;
        loop.push_back(cell);
        const Point2D step = GetNextEdgeRelativePoint(previous, *cell);
        previous = cell;
        cell = _fieldDataController->GetTile(cell->Index() + step);
        // The start is not added a second time; the loop is closed by implication.
        if (cell == &start) break;
    }
    return loop;
}

Point2D TileGroupDataManager::GetNextEdgeRelativePoint(const ITile* previous,
                                                       const ITile& current) const {
    // The first cell of a loop has no previous one, so an ambiguous shape takes its default way.
    return OutlineStep(previous ? previous->GetSquareEdgeType(UserType()) : Edge::None,
                       current.GetSquareEdgeType(UserType()));
}

Vector3 TileGroupDataManager::GetUIPosition(const TileGroupData& group) const {
    const CellList& cells = group.TileList;
    if (cells.empty() || !cells.front()->AsTile()) return Vector3(0);

    // The mean of the cell positions can lie outside the group, as in the gap of a ring, so it is
    // used only if it falls on or close to a cell.
    Vector3 centre(0);
    for (ITile* cell : cells) centre += PositionOf(cell);
    centre /= static_cast<float>(cells.size());

    // The margin of 0.1 accepts a centre that lies just beside a cell.
    const Vector2 range = TileHalfSize + 0.1f;
    const auto isNear = [&](ITile* cell) {
        return cell->AsTile()->HitTest(Vector2(centre), range);
    };
    if (std::ranges::any_of(cells, isNear)) return centre;

    const auto distance = [&](ITile* cell) { return glm::distance(PositionOf(cell), centre); };
    // Otherwise the nearest cell is taken; among equally near ones the first in array order wins,
    // so the choice is stable.
    return PositionOf(*std::ranges::min_element(cells, {}, distance));
}

void TileGroupDataManager::UpdateScore(ZevirSpan enemies) {
    // Until all three are set, the forecast scores keep their last values.
    if (!ScoreCalculator || !BaseComboPacket || !ActorController) return;
    for (const GroupTypeData& typeData : _groupTypeData) {
        const TileGroupList& groups = typeData.TileGroupDataList;
        // Judged separately for each kind, so a new group in the forecast doesn't change the
        // counts of the scoring groups.
        const bool anyFirst = std::ranges::any_of(groups, &TileGroupData::IsFirstComboGroup);
        for (const auto& group : groups) {
            _fieldDataController->GetAroundTile(
                _workCells, _findSquareGroupListWorkBuffer, group->TileList,
                GameFieldDataController::AroundType::VerticalAndHorizontal);
            // One packet and one cell buffer serve all groups, so both are filled anew before each
            // FinishCombo.
            BaseComboPacket->SetComboPacketParameter(ForecastComboCount(*group, anyFirst),
                                                     group->TileList, _workCells, enemies);
            group->ForecastScore = ScoreCalculator->FinishCombo(BaseComboPacket.get());
        }
    }
}

// With no combo running the count is 1. With 3 running and no first group, an expanded group
// counts 4 and an unchanged one 3; if some group is first, first groups count 1 and the others
// stay at 3.
int TileGroupDataManager::ForecastComboCount(const TileGroupData& group, bool anyFirst) const {
    const int running = ActorController->Status().ComboCount;
    if (running == 0) return 1;
    // An attack piece ends the combo at the count it has reached.
    if (BaseComboPacket->KovraLevel != 0) return running;
    if (anyFirst) return group.IsFirstComboGroup ? 1 : running;
    return group.IsExpansionComboGroup ? running + 1 : running;
}

// Groups 1 and 3 of the scoring kind are logged as "GroupType:Player / ID 1 / ID 3 /".
void TileGroupDataManager::DumpTileGroup(const GroupTypeData& typeData, GroupType type) {
    std::string text =
        fmt::format("GroupType:{} /", type == GroupType::Player ? "Player" : "WithReadyInSquare");
    for (const auto& group : typeData.TileGroupDataList) text += fmt::format(" ID {} /", group->ID);
    Log::Info("{}", text);
}

void TileGroupDataManager::DebugEdgeBuffer(int count, int width, int height,
                                           const WorkBuffer& buffer) {
    std::string text = fmt::format("{}\n-------------\n", count);
    for (int y = 0; y < height; ++y) {
        // Cells are stored row by row; at() throws if the buffer is shorter than width times
        // height.
        for (int x = 0; x < width; ++x) text += fmt::format(" {},", buffer.at(x + y * width));
        text += '\n';
    }
    Log::Info("{}", text);
}

}  // namespace Kovra
