/*
 * Carries one side's move from a picked slot to the board: a piece goes into the hand, is tested
 * at the spot it hangs over, is previewed there, and is at last put or cancelled. The preview and
 * the put take `canPut` as proof that the tests of CheckPutTetriminoTask hold, and then
 * dereference the base tile without a null test. That tile is looked up anew in each step, so the
 * piece must not move between the test and its use. Item pieces share this path, but those that
 * paint no cells get no preview and are applied instead.
 */
#include <algorithm>

#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/Zevir.h"
#include "actors/items/Item.h"
#include "actors/items/ItemHolderController.h"
#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "board/cells/Tile.h"
#include "board/cells/TileStateConverter.h"
#include "board/holders/ItemTetriminoHolderController.h"
#include "board/pieces/ItemTetrimino.h"
#include "board/pieces/TetriminoController.h"
#include "foundation/cameras/MainCamera.h"
#include "modes/single/SinglePlayProcessor.h"

namespace Kovra {

namespace {

using BuffAdaptationType = ActorStatusBuff::BuffAdaptationType;

// States under a piece that rule out putting it. Bombs and pieces that CanPutAllways return before
// this mask is tested.
constexpr auto Blocking = TileStateFlag::HoleLevel3 | TileStateMask::Owner | TileStateFlag::Empty;

// Null for an ordinary piece, which is how the helpers below tell the two kinds apart.
const ItemTetrimino* AsItem(const TetriminoBase& piece) {
    return dynamic_cast<const ItemTetrimino*>(&piece);
}

bool IsBomb(const TetriminoBase& piece) {
    const ItemTetrimino* item = AsItem(piece);
    return item && item->Item && item->Item->Type() == ItemType::InVoxBomb;
}

/// False for the piece of an item that only acts when it is dropped.
bool PaintsCells(const TetriminoBase& piece) {
    const ItemTetrimino* item = AsItem(piece);
    return !item || item->IsNormalTetrimino();
}

// An item piece never counts, even while the side's special attack is on, so putting one neither
// paints with the side's level nor resets the attack experience.
bool IsSpecialAttack(const IActorController& actor, const TetriminoBase& piece) {
    return actor.Status().IsSpecialAttack && !AsItem(piece);
}

}  // namespace

void SinglePlayProcessor::CheckClickHolderTask(IActorController& actor) {
    actor.SetIsForceReSelectTetrimino(false);
    const PlayerType side = actor.PlayerType();
    // The exchange empties the entry, so a pick is used up even if the slot can't be locked or
    // yields no piece.
    const Ref<HolderController> picked =
        std::exchange(_clickHolderController[static_cast<size_t>(side)], nullptr);
    if (!picked || !picked->CanLock()) return;
    const Ref<TetriminoHolderController> taken = TakeUp(actor.Target(), *picked);
    if (!taken) return;

    // Whatever came from another slot is cancelled before the new slot is set; picking the same
    // slot again cancels nothing.
    if (actor.TetriminoHolderController() && actor.TetriminoHolderController() != taken) {
        CancelPutTetrimino(side, true);
        actor.SetIsForceReSelectTetrimino(true);
    }
    actor.SetTetriminoHolderController(taken);
    // For an item slot this differs from the slot set above: `picked` is the item's slot, `taken`
    // the piece slot inside the item's control.
    actor.TetriminoController().SelectHolderController = picked;
    actor.Status().LandingTime = actor.Status().MaxLandingTime;
}

/// The slot whose piece goes into the hand: the picked one, or that which offers its item.
Ref<TetriminoHolderController> SinglePlayProcessor::TakeUp(ActorPlayer& player,
                                                           HolderController& picked) {
    auto* itemSlot = dynamic_cast<ItemHolderController*>(&picked);
    if (!itemSlot) return dynamic_cast<TetriminoHolderController*>(&picked);

    // Registered before the item is examined, so the player gets the slot even when null is
    // returned below.
    player.AddItemHolderController(itemSlot);
    const auto item = std::dynamic_pointer_cast<Item>(itemSlot->Item());
    if (!item || !item->ControlComponent) return nullptr;
    const auto pieceSlot =
        item->ControlComponent->Object().GetComponentInChildren<ItemTetriminoHolderController>();
    if (pieceSlot) pieceSlot->UpdateFromManager();
    return pieceSlot;
}

// The tests run from the strictest to those with exceptions: every piece needs a base tile and
// must pass the board test, CanPutAllways skips the rest, and a bomb skips the tile states but not
// the enemies.
bool SinglePlayProcessor::CheckPutTetriminoTask(IActorController& actor) {
    const Ref<TetriminoBase> piece = actor.LockTetrimino();
    if (!piece) return false;
    const ITile* baseTile = FindBaseTile(actor);
    // Fetched here because CoversEnemy reads the list further down.
    if (_enemyManager) _enemyManager->GetEnemyList(_zevirList);

    const GameFieldDataController& board = Board();
    if (!baseTile || !board.ExistsTileFromTetrimino(baseTile->Index(), *piece)) return false;
    if (actor.TetriminoController().CanPutAllways()) return true;

    const Point2D base = baseTile->Index();
    if (CoversEnemy(base, *piece)) return false;
    if (IsBomb(*piece)) return true;
    if (board.HasTileState(base, *piece, Blocking)) return false;
    // The first piece may go anywhere; every other has to touch a tile.
    return !board.ExistsStateTile(TileStateMask::Owner) ||
           board.HasTileStateFromAroundTetrimino(base, *piece, TileStateMask::Owner);
}

// Projects the piece's virtual position to the screen and asks the board which tile lies there.
// The result may be null, which CheckPutTetriminoTask turns into a refusal.
ITile* SinglePlayProcessor::FindBaseTile(const IActorController& actor) const {
    const Vector3 hangsAt = actor.TetriminoController().VirtualWorldPosition();
    return Board().GetTileFromScreenPosition(PlayScreenPoint(hangsAt));
}

// Enemies without HP and those that can be on a tile don't block; one of the others under a single
// cell of the piece is enough to refuse it.
bool SinglePlayProcessor::CoversEnemy(Point2D base, const TetriminoBase& piece) const {
    return std::ranges::any_of(_zevirList, [&](const Ref<Zevir>& enemy) {
        return enemy->GetHP() > 0 && !enemy->CanOnTile() &&
               Board().ContainIndex(base, piece, enemy->TilePosition());
    });
}

void SinglePlayProcessor::UpdateTetriminoPutReadyStateTask(IActorController& actor, bool canPut) {
    if (!canPut) return;
    const TetriminoBase& piece = *actor.LockTetrimino();
    if (!PaintsCells(piece)) return;

    const PlayerType side = actor.PlayerType();
    const TileStateFlag putReady = TileStateConverter::UserTypeToPutReadyState(side);
    const bool isBomb = IsBomb(piece);
    Board().SetTileStateFromTetrimino(
        FindBaseTile(actor)->Index(), piece, ActorLevel::Level0, true, putReady,
        [putReady, isBomb](ITile& cell, AttackLevelType attackLevel, ActorLevel actorLevel) {
            // A bomb leaves a cell with an enemy unmarked, whereas other pieces mark it.
            if (isBomb && cell.HasEnemy()) return;
            cell.SetStateFlag(putReady);
            cell.SetAttackLevel(attackLevel, actorLevel);
        });

    // The search accepts the side's own state or the put-ready flag, so it also finds squares that
    // the piece would complete. It therefore has to follow the marking above.
    Board().FindSquareGroupList(_groupDictionary, _findSquareGroupListWorkBuffer,
                                TileStateConverter::UserTypeToState(side) | putReady, false);
    for (const CellList& group : _groupDictionary) {
        for (ITile* cell : group) {
            // Cells that already belong to a square keep their look; just the newcomers are shown
            // as ready.
            if (!cell->HasInSqure())
                cell->SetStateFlag(TileStateConverter::UserTypeToReadyInSquareState(side));
        }
    }
}

void SinglePlayProcessor::PutOrCancelTetriminoTask(bool canPut, IActorController& actor) {
    const PlayerType side = actor.PlayerType();
    // A forced cancel wins over a put, even if the piece fits and has been released.
    if (actor.IsForceCancelTetrimino()) return CancelPutTetrimino(side, true);
    if (!actor.IsPutTetriminoOnField()) return;
    const Ref<TetriminoBase> piece = actor.TetriminoController().TargetTetrimino();
    // An attack piece that doesn't fit stays in the hand.
    if (!piece || (!canPut && actor.Status().IsSpecialAttack)) return;

    if (canPut) {
        ITile& baseTile = *FindBaseTile(actor);
        // Has to run before the duel test: if the side is waiting for a duel after it, the method
        // returns with no event sent, no cell painted and the piece not taken from the hand.
        PrePutTetriminoTask(actor, *piece);
        if (actor.Status().IsDuelMathingWait) return;
        ExecGameEvent(EventType::Tetrimino,
                      TetriminoEventParam::Create(TetriminoEventType::Put, piece), side);
        if (PaintsCells(*piece)) {
            PutPiece(actor, baseTile, *piece);
        } else {
            piece.As<ItemTetrimino>()->Apply(actor, baseTile.Index());
        }
    } else {
        ExecGameEvent(EventType::Tetrimino,
                      TetriminoEventParam::Create(TetriminoEventType::Cancel, piece), side);
    }
    actor.SetActionState(canPut ? ActionState::None : ActionState::Cancel);
    // Reached after a put as well as after a misfit, so this call also ends a successful move.
    CancelPutTetrimino(side, false);
}

void SinglePlayProcessor::PutPiece(IActorController& actor, ITile& baseTile, TetriminoBase& piece) {
    const Point2D base = baseTile.Index();
    // Collected before painting and kept in the cache, since the wave is started after the piece
    // has been painted and post-processed.
    Board().GetAroundTileIndexFromTetrimino(_aroundTileCache, _findSquareGroupListWorkBuffer, base,
                                            piece, GameFieldDataController::AroundType::All);
    PaintPiece(actor, base, piece);
    PostPutTetrimino(actor, baseTile, piece);
    Board().UpdateLastCreateSquareGroup(base, piece, actor.PlayerType());
    for (ITile* cell : _aroundTileCache) cell->AsTile()->SetWave();

    ActorStatus& status = actor.Status();
    status.SetWaitTime(status.MaxWaitTime());
    for (const auto& carried : piece.StatusBuffList) {
        // Buffs are split by type: those for the actor are added here once per put, those for
        // tiles in PaintPiece once per cell.
        if (carried.ActorStatusBuff->GetAdaptionType() != BuffAdaptationType::Actor) continue;
        actor.Target().StatusController()->AddStatusBuff(carried.ActorStatusBuff);
    }
    // Reset after PaintPiece, which still needs the special attack status and the level.
    if (IsSpecialAttack(actor, piece)) status.SetSpAttackExp(status.InitSpAttackExp);
}

void SinglePlayProcessor::PaintPiece(IActorController& actor, Point2D base, TetriminoBase& piece) {
    // A bomb only fills the free cells under it, with ordinary tiles.
    const bool isBomb = IsBomb(piece);
    if (isBomb) {
        // This changes the piece itself, so it must precede the painting, and PostPutTetrimino
        // later gets the changed values too.
        piece.IsForceErase = false;
        piece.AttackLevel = AttackLevelType::Normal;
    }
    const PlayerType side = actor.PlayerType();
    const ActorLevel level =
        IsSpecialAttack(actor, piece) ? actor.Status().GetLevel() : ActorLevel::Level0;
    const auto paint = [&](ITile& cell, AttackLevelType attackLevel, ActorLevel actorLevel) {
        Tile& tile = *cell.AsTile();
        tile.TrySetPutStateWithAttackLevel(side, attackLevel, actorLevel, piece.IsForceErase,
                                           !isBomb);
        for (const auto& carried : piece.StatusBuffList) {
            if (carried.ActorStatusBuff->GetAdaptionType() != BuffAdaptationType::Tile) continue;
            // Each cell gets a clone of its own: a piece that covers four cells with one tile buff
            // adds four separate buffs.
            tile.StatusController()->AddStatusBuff(carried.ActorStatusBuff->Clone());
        }
    };
    Board().SetTileStateFromTetrimino(base, piece, level, true,
                                      TileStateConverter::UserTypeToState(side), paint);
}

}  // namespace Kovra
