/*
 * Changes a cell's state bits on a timer. The range clip switches in its constructor and back when
 * its time is up, while the trigger clip waits and then switches once its delay is over. Both go
 * through Switch, which signs the cell with the changer's id.
 */
#include "board/cells/UpdateTileStateClip.h"

#include "board/cells/Tile.h"
#include "board/field/GameFieldDataController.h"

namespace Kovra {

UpdateTileStateClipBase::UpdateTileStateClipBase(int index, TileStateFlag state, bool enable,
                                                 std::string changerID)
    : _index(index), _state(state), _enable(enable), _changerID(std::move(changerID)) {}

void UpdateTileStateClipBase::Switch(Tile& tile, bool enable) const {
    // Leaving early also keeps the signature of whoever made the earlier change.
    if (tile.HasState(_state) == enable) return;
    tile.StateChangerID = _changerID;
    tile.EnableStateFlag(_state, enable);
}

UpdateTileStateRangeClip::UpdateTileStateRangeClip(GameFieldDataController& fieldController,
                                                   int index, TileStateFlag state, bool enable,
                                                   float time, std::string changerID)
    : UpdateTileStateClipBase(index, state, enable, std::move(changerID)),
      _targetTile(&fieldController.GetActorTile(index)),
      _time(time) {
    Switch(*_targetTile, enable);
}

void UpdateTileStateRangeClip::Update(GameFieldDataController& /*fieldController*/,
                                      float deltaTime) {
    _time -= deltaTime;
    // With a time of 0.5 and steps of 0.2 the third Update reaches -0.1 and switches back.
    if (IsFinish()) Switch(*_targetTile, !_enable);
}

UpdateTileStateTriggerClip::UpdateTileStateTriggerClip(int index, TileStateFlag state, bool enable,
                                                       float delay, std::string changerID)
    : UpdateTileStateClipBase(index, state, enable, std::move(changerID)), _delay(delay) {}

void UpdateTileStateTriggerClip::Update(GameFieldDataController& fieldController, float deltaTime) {
    _delay -= deltaTime;
    // The cell is looked up when the delay ends, not held from the start. A delay of 0 still waits
    // for the first Update.
    if (IsFinish()) Switch(fieldController.GetActorTile(_index), _enable);
}

}  // namespace Kovra
