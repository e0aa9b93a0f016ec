/*
 * Takes a snapshot of the running game by walking from the current game processor to its board,
 * its scene and the users in it. The helpers each copy one part, and every position goes through
 * `OnScreen`, so that it can be handed straight to the driver's touch methods. `Slot` and `Count`
 * work on the copy alone, which doesn't follow later frames.
 */
#include "drive/GameView.h"

#include <algorithm>

#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/Zevir.h"
#include "actors/items/SituationItemHolderController.h"
#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "board/cells/Tile.h"
#include "board/game/BaseGameData.h"
#include "board/holders/TetriminoHolderController.h"
#include "board/input/InputManager.h"
#include "board/pieces/TetriminoBase.h"
#include "drive/Driver.h"
#include "engine/render/Camera.h"
#include "foundation/application/Main.h"
#include "foundation/cameras/MainCamera.h"
#include "foundation/scenes/GamePlayScene.h"
#include "modes/core/GameProcessorBase.h"
#include "modes/touch/GameUIEventExecutor.h"
#include "modes/touch/TetriminoEvents.h"

namespace Kovra {

namespace {

/// Where to touch in order to touch a point of the world.
Vector2 OnScreen(Vector3 world) {
    Vector2 point(MainCamera().WorldToScreenPoint(world));
    if (const auto& area = InputManager::Instance()->VirtualTouchArea) {
        // Scales a point of the world view into the part of the screen that takes its touches.
        // With a world size of 200 x 400 and an area of 100 x 200 at (300, 20), the point (50,
        // 100) becomes (325, 70). The flip comes last, as this still counts from the bottom left.
        point = area->ScreenArea.Min() + point / area->WorldSize * area->ScreenArea.Size();
    }
    return Driver::FlipY(point);
}

std::optional<GameView::Piece> ReadPiece(const TetriminoBase* piece) {
    if (!piece) return std::nullopt;
    return GameView::Piece{piece->PieceData(), piece->AttackLevel,
                           OnScreen(piece->Object().Position())};
}

GameView::Side ReadSide(const ActorPlayer& user, BaseGameData& data) {
    const ActorStatus& status = user.Status();
    const IActorController& controller = *user.OwnerController;
    // These values go by position, so their order must match the fields of `Side`. `Holders` and
    // `Prize` are filled below.
    GameView::Side side{status.Score(), status.ComboCount, status.ComboTime,
                        data.GetUserRandomSeeds(user.PlayerType),
                        ReadPiece(controller.LockTetrimino()),
                        // The computer's finger is on its pad alone.
                        controller.IsTouch() || controller.IsTouchPad()};
    for (const auto& holder : user.GetHolderControllerList()) {
        if (holder.As<SituationItemHolderController>() && holder->CanLock()) {
            side.Prize = OnScreen(holder->Object().Position());
        }
        const auto slot = holder.As<TetriminoHolderController>();
        if (!slot || slot->ID == HolderID::None || !slot->Object().IsActiveInHierarchy()) continue;
        const Ref<TetriminoBase> piece = slot->RestingTetrimino();
        // An active slot without a piece is listed too, with `IsReady` false and no `Piece`.
        side.Holders.push_back({slot->ID, OnScreen(slot->Object().Position()),
                                piece && slot->CanLock(), ReadPiece(piece)});
    }
    return side;
}

std::vector<GameView::Enemy> ReadEnemies(const GamePlayScene& scene) {
    std::vector<Ref<Zevir>> zevirs;
    if (const auto manager = scene.SceneObjectContainerManager.FindSceneObject<EnemyManager>()) {
        manager->GetAliveEnemyList(zevirs);
    }
    std::vector<GameView::Enemy> enemies;
    for (const auto& zevir : zevirs)
        enemies.push_back({zevir->TilePosition(), zevir->GetHP(), !zevir->CanOnTile()});
    return enemies;
}

template <class Kind>
std::optional<Vector2> FindControl(const GamePlayScene& scene) {
    for (const Ref<GameUIEvent>& control : scene.GameUIEventExecutor->GameUIEventList) {
        if (control.As<Kind>()) return OnScreen(control->Object().Position());
    }
    return std::nullopt;
}

}  // namespace

std::optional<GameView> GameView::Read() {
    const GameProcessorBase* game = GameProcessorBase::Current();
    BaseGameData* data = game ? game->BaseGameData() : nullptr;
    // A board without cells ends the reading here, because cell 0 is needed below for the origin
    // and the pitch.
    if (!data || data->FieldDataController.TileCount() == 0) return std::nullopt;
    const GamePlayScene& scene = *Main::Instance()->CurrentGamePlayScene();
    const GameFieldDataController& board = data->FieldDataController;
    const SceneObject& first = board.GetActorTile(0).Object();

    GameView view{
        .IsStarted = game->IsStart(),
        .IsFinished = game->IsFinish(),
        .IsClear = game->IsGameClear(),
        .IsPaused = data->Timer.IsStop(),
        .Time = data->Timer.NowTime(),
        .Width = board.Width(),
        .Height = board.Height(),
        .Origin = OnScreen(first.Position()),
        .Enemies = ReadEnemies(scene),
        .CancelButton = FindControl<CancelTetriminoEvent>(scene),
        .PutButton = FindControl<ForcePutTetriminoEvent>(scene),
    };
    // Measures one unit of cell 0's own space on the screen, so camera, scale and touch area are
    // all counted in. With the origin at (100, 200) and this point at (140, 200) the pitch is 40,
    // and `PositionOf` puts cell (2, 3) at (180, 320).
    view.Pitch = glm::distance(OnScreen(first.TransformPoint({1, 0, 0})), view.Origin);
    // `At` reads this list row by row: on a board 10 wide, cell (3, 2) is entry 23.
    for (const ITile* cell : board.Tiles()) view.Cells.push_back(cell->State());
    // The index in `Sides` is the player type's number, and `Player` relies on side 0 coming
    // first.
    for (int side = 0; side < scene.GetUserNumber(); ++side) {
        view.Sides.push_back(ReadSide(*scene.GetUser(static_cast<PlayerType>(side)), *data));
    }
    return view;
}

// The reference points into this side's own `Holders`, so it must not outlive the view.
const GameView::Holder& GameView::Side::Slot(HolderID id) const {
    const auto found = std::ranges::find(Holders, id, &Holder::ID);
    if (found == Holders.end()) throw Error("The side has no slot {}", static_cast<int>(id));
    return *found;
}

int GameView::Count(TileStateFlag state) const {
    return static_cast<int>(std::ranges::count_if(
        Cells, [&](TileStateFlag cell) { return ITile::HasState(cell, state, false); }));
}

}  // namespace Kovra
