/*
 * Ties a piece's geometry to the images that show it. Awake builds the cells from the described
 * shape, then Initialize measures them, lets the subclass create its images and puts the piece in
 * standby. Turns change the cells alone, and it is up to the subclass to bring the images into
 * line. State changes go the other way, straight to the images.
 */
#include "board/pieces/TetriminoBase.h"

#include "board/pieces/TetriminoFactory.h"
#include "board/pieces/TetriminoPieceImage.h"
#include "engine/core/Fields.h"

namespace Kovra {

void TetriminoBase::Describe(Fields& fields) {
    fields("_tetriminoType", _tetriminoType);
    fields("_originalPieceImage", _originalPieceImage);
    fields("_originalCenterPivotPieceImage", _originalCenterPivotPieceImage);
}

void TetriminoBase::Awake() {
    // The member initialiser has already built a Z, so the cells must be rebuilt once the
    // described type is known.
    SetPieceDataFromType(_tetriminoType);
}

void TetriminoBase::Start() {
    SetState(TetriminoState::Standby);
}

void TetriminoBase::Initialize(TetriminoFactory* factory) {
    ParentFactory = factory;
    Size = _pieceData.BoundingSize();
    CreatePiecesImages();
    // Comes after the images are made, since a state reaches just those that exist when it is set.
    SetState(TetriminoState::Standby);
}

void TetriminoBase::SetState(TetriminoState state) {
    _state = state;
    for (const auto& image : _pieceImages) image->Show(state);
    if (_centerPivotPieceImage) _centerPivotPieceImage->Show(state);
}

void TetriminoBase::SetPieceDataFromType(Kovra::PieceData::TetriminoType type) {
    _pieceData = Kovra::PieceData::CreatePieceData(type);
}

void TetriminoBase::Rotate(bool leftRotate) {
    ++_rotateCount;
    _pieceData.RotatePieces(leftRotate);
}

void TetriminoBase::Inverse() {
    _pieceData.InversePiece();
    IsInverse = !IsInverse;
}

void TetriminoBase::AddStatusBuff(std::shared_ptr<ActorStatusBuff> actorStatusBuff,
                                  std::shared_ptr<ItemBuffEffectObject> itemBuffEffectObject) {
    StatusBuffList.push_back({std::move(actorStatusBuff), std::move(itemBuffEffectObject)});
}

Ref<TetriminoBase> TetriminoBase::Clone() {
    const Ref<TetriminoBase> clone = Instantiate(Object())->GetComponent<TetriminoBase>();
    // Initialize is not run on the clone, so its size is copied here and its image list is
    // gathered from its own children; state changes then reach the clone's images.
    clone->Size = Size;
    clone->_pieceImages = clone->Object().GetComponentsInChildren<TetriminoPieceImage>();
    return clone;
}

void TetriminoBase::ShowLog() const {
    std::string line;
    for (const Point2D cell : PiecesRef()) {
        line += fmt::format("{}(x:{} y:{})", line.empty() ? "" : ", ", cell.X, cell.Y);
    }
    Log::Info("{}", line);
}

void TetriminoBase::AddPieceImage() {
    _pieceImages.push_back(ShowCopyOf(*_originalPieceImage));
}

void TetriminoBase::AddCenterPivotImage() {
    if (_originalCenterPivotPieceImage) {
        _centerPivotPieceImage = ShowCopyOf(*_originalCenterPivotPieceImage);
    }
}

Ref<TetriminoPieceImage> TetriminoBase::ShowCopyOf(TetriminoPieceImage& original) {
    const Ref<SceneObject> copy = Instantiate(original.Object(), &Object());
    copy->SetActive(true);
    return copy->GetComponent<TetriminoPieceImage>();
}

}  // namespace Kovra
