#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

class TetriminoBase;

/// Shifts its object, in world units, while it rests in a slot.
class HolderOffseter : public Component {
public:
    void Describe(Fields& fields) override;

    virtual Vector3 Offset() const { return _offset; }
    virtual void SetOffset(Vector3 offset) { _offset = offset; }

private:
    Vector3 _offset;
};

/// Has an offset for each way its piece can face, which keeps a turned piece centred in its slot.
class TetriminoHolderOffseter : public HolderOffseter {
public:
    struct RotateOffset {
        Vector3 Offset;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    Vector3 Offset() const override;
    /// For a piece that has been given the shape of the other's.
    void CopyOffsets(const TetriminoHolderOffseter& other) {
        _rotateOffsetArray = other._rotateOffsetArray;
    }

protected:
    void Start() override;

private:
    /// In the order of `PieceData::DirectionType`.
    std::vector<RotateOffset> _rotateOffsetArray{1};
    Ref<TetriminoBase> _ownerTetriminoBase;
};

/// Scales its object while it rests in a slot.
class HolderScaller : public Component {
public:
    void Describe(Fields& fields) override;

    Vector2 Scale() const { return _scale; }

private:
    Vector2 _scale{1};
};

}  // namespace Kovra
