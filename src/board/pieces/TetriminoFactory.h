#pragma once

#include <memory>
#include <vector>

#include "board/pieces/ItemType.h"
#include "board/pieces/PieceData.h"
#include "board/pieces/TetriminoIndexCreator.h"
#include "engine/core/Component.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

class ItemTetrimino;
class TetriminoBase;
class TetriminoFactoryLineBase;

/// Makes pieces from its lines, by choice or in the order of its bag. Slots that name the same
/// factory share the bag. Whatever can't be made is null.
class TetriminoFactory : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes a piece of line `num`.
    Ref<TetriminoBase> CreateTetrimino(int num);
    /// Makes the bag's next piece, drawing from the side's seeded stream.
    Ref<TetriminoBase> CreateRandomTetrimino();
    Ref<TetriminoBase> CreateTetriminoFromType(PieceData::TetriminoType type);
    /// The inactive piece of which those of that shape are copies.
    Ref<TetriminoBase> FindOriginal(PieceData::TetriminoType type) const;
    void DestoryTetrimino(TetriminoBase* tetrimino);

    /// Fills the bag, unless it has been filled before.
    void InitializeIndexCreator();

    bool IsInverse() const { return _inverse; }
    /// The parent of the pieces; without one they are made at the top of the scene.
    Ref<SceneObject> Package() const { return _package; }

    /// Set by the slots that use the factory.
    PlayerType UserType = PlayerType::Unknown;
    /// Made when the factory starts.
    std::unique_ptr<Kovra::TetriminoIndexCreator> TetriminoIndexCreator;

protected:
    void Start() override { TetriminoIndexCreator = CreateTetriminoIndexCreator(); }
    virtual std::unique_ptr<Kovra::TetriminoIndexCreator> CreateTetriminoIndexCreator();

    std::vector<Ref<TetriminoFactoryLineBase>> _createLines;

private:
    RandomLocalProvider& Provider() const;
    /// The first line of that shape, or -1.
    int FindLine(PieceData::TetriminoType type) const;

    bool _inverse = false;
    Ref<SceneObject> _package;
};

/// A factory whose lines are the pieces of items.
class ItemTetriminoFactory : public TetriminoFactory {
public:
    Ref<ItemTetrimino> CreateTetriminoFromItemType(ItemType type);
};

}  // namespace Kovra
