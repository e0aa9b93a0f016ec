#pragma once

#include <memory>
#include <vector>

#include "board/pieces/AttackLevelType.h"
#include "board/pieces/PieceData.h"
#include "board/pieces/TetriminoState.h"
#include "engine/core/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Kovra {

class ActorStatusBuff;
class TetriminoFactory;
class TetriminoPieceImage;
struct ItemBuffEffectObject;

/// A piece on the screen: its geometry, its look, and what it carries to the board. One local
/// unit is one cell. Subclasses decide how it is drawn.
class TetriminoBase : public Component, public IRaycastFilter {
public:
    using TetriminoState = Kovra::TetriminoState;
    using AttackLevelType = Kovra::AttackLevelType;

    /// A buff that takes effect when the piece is put, and the effects of the item it came from.
    struct StatusBuffParam {
        std::shared_ptr<Kovra::ActorStatusBuff> ActorStatusBuff;
        std::shared_ptr<Kovra::ItemBuffEffectObject> ItemBuffEffectObject;
    };

    void Describe(Fields& fields) override;
    /// Pieces never stop a touch.
    bool IsRaycastLocationValid(Vector2, const Camera*) const override { return false; }

    /// Makes the images of a new, active piece and measures it.
    void Initialize(TetriminoFactory* factory);

    const Kovra::PieceData& PieceData() const { return _pieceData; }
    /// The shape that the piece was made with.
    Kovra::PieceData::TetriminoType TetriminoType() const { return _tetriminoType; }
    Kovra::PieceData::RotatePattern RotatePattern() const { return _pieceData.Rotate(); }
    Kovra::PieceData::DirectionType CurrentDirection() const {
        return _pieceData.CurrentDirection();
    }
    /// A copy of the cells. Code that runs every frame takes `PiecesRef`.
    std::vector<Point2D> Pieces() const { return _pieceData.Pieces(); }
    std::span<const Point2D> PiecesRef() const { return _pieceData.PiecesRef(); }
    /// How often it was asked to turn, whether or not it can.
    int RotateCount() const { return _rotateCount; }

    TetriminoState State() const { return _state; }
    void SetState(TetriminoState state);

    /// Replaces the geometry and keeps the images.
    void SetPieceDataFromType(Kovra::PieceData::TetriminoType type);
    void Rotate(bool leftRotate);
    void Inverse();

    void AddStatusBuff(std::shared_ptr<ActorStatusBuff> actorStatusBuff,
                       std::shared_ptr<ItemBuffEffectObject> itemBuffEffectObject);

    /// A copy at the top of the scene, with the shape as it was made.
    Ref<TetriminoBase> Clone();
    void ShowLog() const;

    /// Columns and rows as the piece was made; turning doesn't change it.
    Point2D Size;
    bool IsInverse = false;
    Ref<TetriminoFactory> ParentFactory;
    AttackLevelType AttackLevel = AttackLevelType::Normal;
    /// The cells that it paints are cleared with the combo even when they lie in no square.
    bool IsForceErase = false;
    std::vector<StatusBuffParam> StatusBuffList;

protected:
    void Awake() override;
    void Start() override;
    virtual void CreatePiecesImages() {}

    /// Shows a copy of the cell image as a child of the piece.
    void AddPieceImage();
    void AddCenterPivotImage();

    std::vector<Ref<TetriminoPieceImage>> _pieceImages;

private:
    Ref<TetriminoPieceImage> ShowCopyOf(TetriminoPieceImage& original);

    int _rotateCount = 0;
    TetriminoState _state = TetriminoState::Standby;
    Kovra::PieceData::TetriminoType _tetriminoType = Kovra::PieceData::TetriminoType::Z;
    Ref<TetriminoPieceImage> _originalPieceImage;
    Ref<TetriminoPieceImage> _originalCenterPivotPieceImage;
    Ref<TetriminoPieceImage> _centerPivotPieceImage;
    Kovra::PieceData _pieceData = Kovra::PieceData::CreatePieceData(_tetriminoType);
};

}  // namespace Kovra
