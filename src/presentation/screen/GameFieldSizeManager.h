#pragma once

#include "foundation/singletons/SingletonComponent.h"

namespace Kovra {

/// The permanent holder of the board area's size, in the units in which boards are laid out.
class GameFieldSizeManager : public SingletonComponent<GameFieldSizeManager> {
public:
    void Describe(Fields& fields) override;

    Vector2 GameFieldSize() const { return _gameFieldSize; }
    /// One cell of a board of divX columns and divY rows that fills the area.
    Vector2 CalcOneTileSize(int divX, int divY) const {
        return _gameFieldSize / Vector2(divX, divY);
    }
    Vector3 CalcOneTileSizeToVector3(int divX, int divY, float z) const {
        return {CalcOneTileSize(divX, divY), z};
    }

private:
    Vector2 _gameFieldSize{710, 710};
};

}  // namespace Kovra
