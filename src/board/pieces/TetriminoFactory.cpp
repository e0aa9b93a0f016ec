/*
 * Copies the original piece of a line, sets the copy up and hands it out. The line is chosen by
 * number, by shape, by item type or by the index creator, and these paths all end in
 * CreateTetrimino. For random pieces the order matters: Start makes the index creator, the user
 * type must be set, and InitializeIndexCreator must have run, or the result is null.
 */
#include "board/pieces/TetriminoFactory.h"

#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "board/pieces/ItemTetrimino.h"
#include "board/pieces/TetriminoFactoryLine.h"
#include "engine/core/Fields.h"

namespace Kovra {

void TetriminoFactory::Describe(Fields& fields) {
    fields("_inverse", _inverse);
    fields("_package", _package);
    fields("_createLines", _createLines);
}

Ref<TetriminoBase> TetriminoFactory::CreateTetrimino(int num) {
    // Also catches the -1 that FindLine returns for a shape without a line.
    if (num < 0 || num >= std::ssize(_createLines)) return nullptr;
    TetriminoFactoryLineBase& line = *_createLines[num];

    const Ref<SceneObject> copy = Instantiate(line.Tetrimino()->Object(), _package);
    // The original is inactive, and Initialize expects an active piece.
    copy->SetActive(true);
    const Ref<TetriminoBase> piece = copy->GetComponent<TetriminoBase>();
    piece->Initialize(this);
    line.Finalize(*piece);
    // Inverting comes last, on a piece that is already measured and finished by its line; a half
    // turn leaves the measured size valid.
    if (_inverse) piece->Inverse();
    return piece;
}

Ref<TetriminoBase> TetriminoFactory::CreateRandomTetrimino() {
    if (!TetriminoIndexCreator || !TetriminoIndexCreator->IsCreated()) return nullptr;
    return CreateTetrimino(TetriminoIndexCreator->GetCurrentTetriminoIndex(Provider(), true));
}

Ref<TetriminoBase> TetriminoFactory::CreateTetriminoFromType(PieceData::TetriminoType type) {
    return CreateTetrimino(FindLine(type));
}

Ref<TetriminoBase> TetriminoFactory::FindOriginal(PieceData::TetriminoType type) const {
    const int line = FindLine(type);
    return line < 0 ? nullptr : _createLines[line]->Tetrimino();
}

int TetriminoFactory::FindLine(PieceData::TetriminoType type) const {
    for (int i = 0; i < std::ssize(_createLines); ++i) {
        if (_createLines[i]->Tetrimino()->TetriminoType() == type) return i;
    }
    return -1;
}

void TetriminoFactory::DestoryTetrimino(TetriminoBase* tetrimino) {
    if (tetrimino) Destroy(&tetrimino->Object());
}

void TetriminoFactory::InitializeIndexCreator() {
    // Slots sharing the factory may each call this, and a second filling would restart the order
    // and use up more of the random stream.
    if (!TetriminoIndexCreator || TetriminoIndexCreator->IsCreated()) return;
    TetriminoIndexCreator->CreateRandomIndex(Provider(), static_cast<int>(_createLines.size()));
}

std::unique_ptr<TetriminoIndexCreator> TetriminoFactory::CreateTetriminoIndexCreator() {
    return std::make_unique<Kovra::TetriminoIndexCreator>();
}

RandomLocalProvider& TetriminoFactory::Provider() const {
    BaseGameData* game = CurrentGame::Data();
    // The random stream belongs to the running game, so there is nothing to draw from without one.
    if (!game) throw Error("{} can only draw pieces during a game", Object().Path());
    return game->GetUserRandomProvider(UserType, RandomType::Tetrimino);
}

Ref<ItemTetrimino> ItemTetriminoFactory::CreateTetriminoFromItemType(ItemType type) {
    for (int i = 0; i < std::ssize(_createLines); ++i) {
        const auto line = _createLines[i].As<ItemTetriminoFactoryLine>();
        if (!line || line->ItemType() != type) continue;
        // The original is checked before copying, so a line whose piece is of another class leaves
        // no stray copy in the scene. The first line with the type decides; later ones are not
        // tried.
        return line->Tetrimino().As<ItemTetrimino>() ? CreateTetrimino(i).As<ItemTetrimino>()
                                                     : nullptr;
    }
    return nullptr;
}

}  // namespace Kovra
