#pragma once

#include <memory>
#include <vector>

#include "board/holders/HolderController.h"
#include "board/pieces/PieceData.h"

namespace Kovra {

class TetriminoBase;
class TetriminoFactory;
class TetriminoHolder;

/// A normal slot: it keeps itself filled from its factory's bag, and takes a cancelled piece back.
class TetriminoHolderController : public HolderController {
public:
    void Describe(Fields& fields) override;
    void UpdateFromManager() override;
    virtual Ref<Kovra::TetriminoBase> CreateTetrimino();

    Ref<Kovra::TetriminoFactory> TetriminoFactory() const { return _tetriminoFactory; }
    Ref<Kovra::TetriminoHolder> TetriminoHolder() const;
    /// The piece in the holder; null while it is in the hand.
    Ref<Kovra::TetriminoBase> RestingTetrimino() const;

    /// These two act on the resting piece, if there is one.
    void RotateTetrimino(bool rotateLeft);
    void SetTetriminoFromType(PieceData::TetriminoType type);

    /// Effects show on the slot that its piece carries a buff. They last until the piece is used.
    Ref<SceneObject> CreateBuffEffect(const std::shared_ptr<Template>& effect);
    void AddBuffEffect(SceneObject* effect) { _buffEffect.emplace_back(effect); }
    Ref<SceneObject> CreateWithAddBuffEffect(const std::shared_ptr<Template>& effect);
    void ClearBuffEffect();

    /// The piece that the slot has handed out.
    Ref<Kovra::TetriminoBase> TetriminoBase;

protected:
    void Start() override;
    bool _Lock() override;
    void _UnLock() override;

    /// Lays a piece, or nothing, to rest in the holder, and forgets the one handed out.
    void Rest(Kovra::TetriminoBase* tetrimino);
    void DestroyHandedOutTetrimino();

private:
    Ref<Kovra::TetriminoFactory> _tetriminoFactory;
    std::vector<Ref<SceneObject>> _buffEffect;
};

}  // namespace Kovra
