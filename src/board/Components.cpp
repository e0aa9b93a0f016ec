/*
 * Registers the component types of the board: its cells, pieces, holders, input and view.
 * RegisterGameComponents calls it along with the other folders' functions, which the Game
 * constructor does before it opens the first scene, so the types are known by the time content
 * names them.
 */
#include "board/cells/Tile.h"
#include "board/game/GameDataManager.h"
#include "board/holders/HolderControllerManager.h"
#include "board/holders/HolderOffseter.h"
#include "board/holders/HolderStateObserver.h"
#include "board/holders/ItemTetriminoHolderController.h"
#include "board/holders/SpecialTetriminoHolderController.h"
#include "board/holders/TetriminoHolder.h"
#include "board/input/InputManager.h"
#include "board/input/TouchGamePadUI.h"
#include "board/pieces/ItemTetrimino.h"
#include "board/pieces/StaticImageTetrimino.h"
#include "board/pieces/TetriminoFactory.h"
#include "board/pieces/TetriminoFactoryLine.h"
#include "board/pieces/TetriminoPieceImage.h"
#include "board/view/BoardFrame.h"
#include "board/view/GameFieldUI.h"
#include "board/view/TileMarks.h"
#include "engine/core/ComponentTypes.h"

namespace Kovra {

// A new board component needs a line here as well as its include. Some types, such as
// HolderScaller and CircleTouchPadUI, have no header of their own name above and come in with a
// related one, so an include that looks unneeded may still be required.
void RegisterBoardComponents(ComponentTypes& types) {
    types.Add<BoardFrame>();
    types.Add<GameDataManager>();
    types.Add<GameFieldUI>();
    types.Add<InputManager>();
    types.Add<CircleTouchPadUI>();
    types.Add<HolderControllerManager>();
    types.Add<HolderOffseter>();
    types.Add<HolderScaller>();
    types.Add<HolderStateObserver>();
    types.Add<ItemTetrimino>();
    types.Add<ItemTetriminoFactory>();
    types.Add<ItemTetriminoFactoryLine>();
    types.Add<ItemTetriminoHolder>();
    types.Add<ItemTetriminoHolderController>();
    types.Add<ScalebleImageTetrimino>();
    types.Add<SpecialTetriminoHolderController>();
    types.Add<StaticImageTetrimino>();
    types.Add<TetriminoFactory>();
    types.Add<TetriminoFactoryLine>();
    types.Add<TetriminoHolder>();
    types.Add<TetriminoHolderController>();
    types.Add<TetriminoHolderOffseter>();
    types.Add<TetriminoPieceImage>();
    types.Add<TouchGamePadUI>();
    types.Add<Tile>();
    types.Add<TileMarks>();
}

}  // namespace Kovra
