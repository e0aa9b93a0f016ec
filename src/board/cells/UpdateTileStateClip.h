#pragma once

#include <string>

#include "board/cells/TileStateFlag.h"
#include "engine/core/Ref.h"

namespace Kovra {

class GameFieldDataController;
class Tile;

/// A change of one cell's state that takes time.
class IUpdateTileStateClip {
public:
    virtual ~IUpdateTileStateClip() = default;

    virtual void Update(GameFieldDataController& fieldController, float deltaTime) = 0;
    virtual bool IsFinish() const = 0;
};

/// A request to set or clear some bits of a cell, signed with the id of who asks.
class UpdateTileStateClipBase : public IUpdateTileStateClip {
public:
    UpdateTileStateClipBase(int index, TileStateFlag state, bool enable, std::string changerID);

    void Update(GameFieldDataController& /*fieldController*/, float /*deltaTime*/) override {}
    bool IsFinish() const override { return true; }
    virtual const std::string& ChangerID() const { return _changerID; }

protected:
    /// Sets or clears the bits and signs the cell, unless they already are as asked.
    void Switch(Tile& tile, bool enable) const;

    int _index;
    TileStateFlag _state;
    bool _enable;
    std::string _changerID;
};

/// Makes the change at once and undoes it when its time is up.
class UpdateTileStateRangeClip : public UpdateTileStateClipBase {
public:
    UpdateTileStateRangeClip(GameFieldDataController& fieldController, int index,
                             TileStateFlag state, bool enable, float time, std::string changerID);

    void Update(GameFieldDataController& fieldController, float deltaTime) override;
    bool IsFinish() const override { return _time <= 0; }

private:
    Ref<Tile> _targetTile;
    float _time;
};

/// Makes the change after a delay.
class UpdateTileStateTriggerClip : public UpdateTileStateClipBase {
public:
    UpdateTileStateTriggerClip(int index, TileStateFlag state, bool enable, float delay,
                               std::string changerID);

    void Update(GameFieldDataController& fieldController, float deltaTime) override;
    bool IsFinish() const override { return _delay <= 0; }

private:
    float _delay;
};

}  // namespace Kovra
