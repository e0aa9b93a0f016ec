/*
 * Turns the tile groups of each side into combos, scores and damage.
 * FieldControllerModifyUpdateTask chooses one ComboStep per side and frame, queues the groups it
 * finishes in ComboPacketList and then applies the new combo count. PreUpdate empties that list at
 * the start of the next frame, clearing cells, mending holes, hurting enemies and adding score and
 * experience. The two halves meet only in the list, so a packet carries the combo count it was
 * queued with.
 */
#include <algorithm>
#include <limits>

#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/Zevir.h"
#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "actors/scripting/GimmickManager.h"
#include "board/cells/Tile.h"
#include "board/cells/TileStateConverter.h"
#include "board/game/BaseGameData.h"
#include "foundation/tables/ComboTables.h"
#include "modes/score/GameScoreCalculatorBase.h"
#include "modes/single/SinglePlayProcessor.h"
#include "presentation/effects/TileEffectManager.h"

namespace Kovra {

namespace {

// The list belongs to the side's group manager. Its flags are those of the last Update, which the
// frame loop runs before any combo step is chosen.
const TileGroupList& GroupsOf(BaseGameData& gameData, PlayerType side) {
    return gameData.GetTileGroupDataManager(side)->GetTileGroupDatas(
        TileGroupDataManager::GroupType::Player);
}

// Throws an Error naming the table's file and the key when the row is missing, so callers can use
// the reference without a test. A table type needs GetParam and a static SettingFilePath.
template <class Table>
const auto& RowOf(const Table& table, const std::string& key) {
    const auto* row = table.GetParam(key);
    if (!row) throw Error("{} has no row \"{}\"", Table::SettingFilePath, key);
    return *row;
}

}  // namespace

/// What one frame does to a side's combo.
struct SinglePlayProcessor::ComboStep {
    enum class Kind {
        Hold,
        Grow,     ///< A group has grown; those that haven't are finished.
        Restart,  ///< There is a separate new group; the older ones are finished.
        TimeUp,
        Forced,  ///< A piece was put whose cells clear at once, and all groups with them.
    };

    Kind Is;
    // The side's count after this frame; 0 means the combo is over.
    int NewCount;

    // TimeUp and Forced reach the last line and finish every group, while Hold finishes none.
    bool Finishes(const TileGroupData& group) const {
        if (Is == Kind::Grow) return !group.IsExpansionComboGroup;
        if (Is == Kind::Restart) return !group.IsFirstComboGroup;
        return Is != Kind::Hold;
    }
};

// The order matters. The cell search fills _findTileCache, which NextComboStep reads and
// QueueFinishedGroups then trims. Packets must be queued before the count is applied: when a combo
// of 3 times out, its packets carry 3 and only afterwards does the status drop to 0.
void SinglePlayProcessor::FieldControllerModifyUpdateTask(IActorController& actor) {
    ActorPlayer& owner = actor.Target();
    const auto forced =
        TileStateConverter::UserTypeToState(owner.PlayerType) | TileStateFlag::ForceErase;
    Board().FindAllTileFromState(_findTileCache, forced, false, true);

    const ComboStep step = NextComboStep(owner);
    QueueFinishedGroups(owner, step);
    // A restart at count 1 leaves the number at 1, yet it is a new combo and needs its time and
    // start set again, so comparing counts alone would miss it.
    if (step.Is == ComboStep::Kind::Restart || step.NewCount != owner.Status().ComboCount) {
        ApplyComboCount(actor, step);
    }
}

// The tests run from strongest to weakest: forced cells, expired time, a new group, a grown group.
// If one group is new and another has grown in the same frame, the combo restarts at 1.
SinglePlayProcessor::ComboStep SinglePlayProcessor::NextComboStep(const ActorPlayer& owner) const {
    using enum ComboStep::Kind;
    const TileGroupList& groups = GroupsOf(GameData(), owner.PlayerType);
    const int count = owner.Status().ComboCount;
    // With no combo running, the forced clear counts as a combo of 1; a running one is ended with
    // 0.
    if (!_findTileCache.empty()) return {Forced, count == 0 ? 1 : 0};
    if (owner.IsFinishCombo()) return {TimeUp, 0};
    if (std::ranges::any_of(groups, &TileGroupData::IsFirstComboGroup)) return {Restart, 1};
    if (std::ranges::any_of(groups, &TileGroupData::IsExpansionComboGroup))
        return {Grow, count + 1};
    // Without any group left the count falls back to 0, which also ends the combo of 1 that a
    // forced clear started.
    return {Hold, groups.empty() ? 0 : count};
}

void SinglePlayProcessor::QueueFinishedGroups(ActorPlayer& owner, const ComboStep& step) {
    const bool isForced = step.Is == ComboStep::Kind::Forced;
    // The status still holds the old count, so a forced clear from 0 is raised to 1 here to match
    // NextComboStep.
    const int comboCount = std::max(owner.Status().ComboCount, isForced ? 1 : 0);
    for (const auto& group : GroupsOf(GameData(), owner.PlayerType)) {
        if (!step.Finishes(*group)) continue;
        BaseComboPacket& packet =
            *ComboPacketList.emplace_back(CreateComboPacket(&owner, comboCount));
        packet.TileGroupID = group->ID;
        for (const ITile* cell : group->TileList) packet.UserTileIndex.push_back(cell->Index1D());
    }

    // Forced cells that lie in no square go as a packet of their own.
    std::erase_if(_findTileCache, [&](int index) { return Board().GetTile(index)->HasInSqure(); });
    // Only a forced step finds cells in the cache, so the other steps leave here. Cells inside a
    // square were dropped above because their group's packet already holds them.
    if (_findTileCache.empty()) return;
    ComboPacketList.emplace_back(CreateComboPacket(&owner, comboCount))->UserTileIndex =
        _findTileCache;
}

// Sets count and remaining time, then announces the combo. A forced step gets no time, even when
// its count is 1, because its cells are already queued for clearing.
void SinglePlayProcessor::ApplyComboCount(IActorController& actor, const ComboStep& step) {
    const int count = step.NewCount;
    float& comboTime = actor.Status().ComboTime;
    actor.Target().UpdateComboCount(count);
    if (count == 0 || step.Is == ComboStep::Kind::Forced) {
        comboTime = 0;
    } else {
        const float time =
            RowOf(*GameData().ComboTimeDataManager, GetComboTimeDataKey()).GetTime(count);
        // The first step sets the time and later ones extend it. If the table gives 5 for count 1
        // and 2 for count 2, growing with 3 left makes 5 again.
        comboTime = count == 1 ? time : comboTime + time;
    }

    if (count != 0) {
        ExecGameEvent(EventType::Combo,
                      ComboEventParam::Create(count, ComboEventType::Create, {}, -1),
                      actor.PlayerType());
    }
    if (count == 1) _scoreCalculator->StartCombo();
    PostAddCombo(actor, count);
}

std::shared_ptr<BaseComboPacket> SinglePlayProcessor::CreateComboPacket(ActorPlayer* owner,
                                                                        int overrideComboCount) {
    return FillComboPacket(std::make_shared<SinglePlayComboPacket>(), owner, overrideComboCount);
}

// An override of -1 means the owner's current count is used; 0 is a real override. Without an
// owner or an override, the packet keeps the count it was made with.
std::shared_ptr<BaseComboPacket> SinglePlayProcessor::FillComboPacket(
    std::shared_ptr<BaseComboPacket> packet, ActorPlayer* owner, int overrideComboCount) {
    packet->Owner = owner;
    if (owner) packet->ComboCount = owner->Status().ComboCount;
    if (overrideComboCount != -1) packet->ComboCount = overrideComboCount;
    return packet;
}

// Resolves what the previous frame queued. The enemy list is refreshed first, since the damage
// below works on it. The score event is raised even when the sum is 0.
void SinglePlayProcessor::PreUpdate() {
    if (_enemyManager) _enemyManager->GetAliveEnemyList(_zevirList);
    int sum = 0;
    // The list is swapped for an empty one before the loop, so a packet queued while resolving
    // waits for the next call and can't disturb the iteration.
    for (const auto& packet : std::exchange(ComboPacketList, {}))
        sum = SumScores(sum, ResolveComboPacket(*packet));
    ExecGameEvent(EventType::Score, ScoreEventParam::Create(ScoreEventType::ComboResult, sum),
                  PlayerType::I);
}

// Expects a packet with an Owner. The parameters are set before any cell is touched, because
// clearing resets attack levels and changes holes.
int SinglePlayProcessor::ResolveComboPacket(BaseComboPacket& packet) {
    ExecGameEvent(EventType::Tile, TileEventParam::Create(TileEventType::Delete), PlayerType::I);
    const CellList cells = CellsOf(packet);
    // This refers to the shared _aroundTileCache, so CellsBeside must not be called again until
    // the loop over these cells is done.
    const CellList& beside = CellsBeside(cells);
    packet.SetComboPacketParameter(packet.ComboCount, cells, beside, _zevirList);
    for (ITile* cell : cells) ClearComboCell(*cell->AsTile());
    for (ITile* cell : beside) ShakeCell(*cell->AsTile(), cells);

    const int score = _scoreCalculator->FinishCombo(&packet);
    AddScore(*packet.Owner, score);
    AddComboExp(packet);
    ExecGameEvent(EventType::Combo,
                  ComboEventParam::Create(0, ComboEventType::Delete, cells, packet.TileGroupID),
                  PlayerType::I);
    return score;
}

void SinglePlayProcessor::ClearComboCell(Tile& cell) {
    cell.FinishCombo(PlayerType::I);
    MendHole(cell);
    // Only a special attack reaches an enemy that lies under the tiles.
    if (cell.ActorAttackLevel() != ActorLevel::Level0) HurtEnemiesOn(cell);
    // Comes last, since the test above still needs the level.
    cell.ResetAttackLevel();
}

void SinglePlayProcessor::ShakeCell(Tile& cell, const CellList& cleared) {
    if (_tileEffectManager) {
        const float angle =
            Tile::GetImpactRotateAngle(GameFieldDataController::GetImpactType(cell, cleared));
        _tileEffectManager->PlayEffect(TileEffectManager::EffectType::ShockWave, cell.Object(),
                                       Vector3(1), {0, 0, angle}, Vector3(0));
    }
    if (cell.HasBlock()) {
        // With the ID cleared first, no gimmick is called for this block, unlike in MendHole.
        cell.StateChangerID.clear();
        cell.TryHoleLevelDown();
    }
    // Neighbours are hurt whatever the attack level, in contrast to the cleared cells themselves.
    HurtEnemiesOn(cell);
}

// The list dates from the start of PreUpdate, so an enemy killed by an earlier packet can still be
// in it; the death test keeps it from being hit again.
void SinglePlayProcessor::HurtEnemiesOn(const ITile& cell) {
    for (const Ref<Zevir>& enemy : _zevirList) {
        if (enemy->TilePosition() == cell.Index1D() && !enemy->IsDeath()) enemy->TrySetDamage(1);
    }
}

CellList SinglePlayProcessor::CellsOf(const BaseComboPacket& packet) const {
    CellList cells;
    for (const int index : packet.UserTileIndex) cells.push_back(&Board().GetActorTile(index));
    return cells;
}

const CellList& SinglePlayProcessor::CellsBeside(const CellList& cells) {
    Board().GetAroundTile(_aroundTileCache, _findSquareGroupListWorkBuffer, cells,
                          GameFieldDataController::AroundType::VerticalAndHorizontal);
    return _aroundTileCache;
}

// Returns true only if the hole went down a level. The ID is cleared after the gimmick call that
// needs it, so one mend reports once; if the level can't drop, the ID stays.
bool SinglePlayProcessor::MendHole(Tile& cell) {
    if (!cell.HasHole() || !cell.TryHoleLevelDown()) return false;
    if (!cell.StateChangerID.empty())
        _gimmickManager->CallHoleLevelDownFunction(cell.StateChangerID, cell.Index1D());
    cell.StateChangerID.clear();
    return true;
}

const ComboExpParam& SinglePlayProcessor::ComboExp() const {
    return RowOf(*GameData().ComboExpDataManager, GetComboExpDataKey());
}

// The gain depends on the packet's count, and the total is capped: with a cap of 100, 95 plus 10
// gives 100.
void SinglePlayProcessor::AddComboExp(const BaseComboPacket& packet) {
    ActorStatus& status = packet.Owner->Status();
    const float exp = status.SpAttackExp() + ComboExp().GetExp(packet.ComboCount);
    status.SetSpAttackExp(std::min(exp, _comboMaxSpAttackExp));
}

// Adds in 64 bits and clamps, so 2147483647 plus 1 stays at 2147483647 and doesn't overflow.
int SinglePlayProcessor::SumScores(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

void SinglePlayProcessor::AddScore(ActorPlayer& player, int score) {
    player.Status().SetScore(SumScores(player.Status().Score(), score));
}

}  // namespace Kovra
