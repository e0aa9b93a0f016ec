/*
 * Answers the put of a piece with a camera shake and a burst. Both listeners pass the event
 * through `PutPiece`, which gives null for anything but a put, and then choose by the piece's
 * class and attack level. The shake is looked up by name in a table, while the burst is a template
 * copied to the piece's position. Neither keeps any state between events.
 */
#include "presentation/listeners/PutListeners.h"

#include "board/pieces/ItemTetrimino.h"
#include "board/pieces/ScalebleImageTetrimino.h"
#include "board/pieces/StaticImageTetrimino.h"
#include "engine/core/Template.h"
#include "presentation/camera/CameraShake.h"

namespace Kovra {

namespace {

/// Null unless the event is the put of a piece.
const TetriminoBase* PutPiece(const IEventParam* param) {
    // The result is null for another parameter type, for another event type, and for a put whose
    // piece reference is itself null.
    const auto* event = dynamic_cast<const TetriminoEventParam*>(param);
    return event && event->Type == TetriminoEventType::Put ? event->Tetrimino.Get() : nullptr;
}

}  // namespace

void PutTetriminoCameraShakeEventListener::Describe(Fields& fields) {
    PlayerEventListenerBase::Describe(fields);
    fields("_table", _table);
    fields("_cameraShakemanager", _cameraShakemanager);
}

bool PutTetriminoCameraShakeEventListener::CanExec(Kovra::PlayerType userType,
                                                   EventType eventType) {
    return eventType == EventType::Tetrimino && userType == PlayerType;
}

void PutTetriminoCameraShakeEventListener::OnExecute(IEventParam* param) {
    const TetriminoBase* piece = PutPiece(param);
    if (!piece || dynamic_cast<const ItemTetrimino*>(piece)) return;
    const std::string name = _table.GetValue(piece->AttackLevel);
    // An empty name in the table means that this attack level has no shake.
    if (!name.empty()) _cameraShakemanager->Play(LoadPath + name, true);
}

void PuttetriminoEffectEventListener::Describe(Fields& fields) {
    PlayerEventListenerBase::Describe(fields);
    fields("_putTetriminoEffectTemplate", _putTetriminoEffectTemplate);
    fields("_putKovraEffectTemplate", _putKovraEffectTemplate);
    fields("_putSpecialKovraEffectTemplate", _putSpecialKovraEffectTemplate);
    fields("_putItemETetriminoffectTemplate", _putItemETetriminoffectTemplate);
    fields("_effectParent", _effectParent);
    fields("_putTetriminoScale", _putTetriminoScale);
}

bool PuttetriminoEffectEventListener::CanExec(Kovra::PlayerType userType, EventType eventType) {
    return eventType == EventType::Tetrimino && userType == PlayerType;
}

void PuttetriminoEffectEventListener::OnExecute(IEventParam* param) {
    const TetriminoBase* piece = PutPiece(param);
    // `piece` may be null here. A dynamic cast of null gives null, so no branch is taken and
    // nothing is dereferenced.
    if (dynamic_cast<const ItemTetrimino*>(piece)) {
        playEffect(_putItemETetriminoffectTemplate, *piece, Vector3(1));
    } else if (dynamic_cast<const ScalebleImageTetrimino*>(piece)) {
        // The attack level matters only for scalable pieces, which are also the only ones whose
        // burst is scaled by piece type.
        const bool isSpecial = piece->AttackLevel == AttackLevelType::Special;
        playEffect(isSpecial ? _putSpecialKovraEffectTemplate : _putKovraEffectTemplate, *piece,
                   GetScaleByTetriminoSize(piece->PieceData().Type()));
    } else if (dynamic_cast<const StaticImageTetrimino*>(piece)) {
        playEffect(_putTetriminoEffectTemplate, *piece, Vector3(1));
    }
}

Vector3 PuttetriminoEffectEventListener::GetScaleByTetriminoSize(PieceData::TetriminoType type) {
    // Types without an entry keep the template's plain scale of one, so the table needs only the
    // exceptions.
    return _putTetriminoScale.HasValue(type) ? _putTetriminoScale.GetValue(type) : Vector3(1);
}

void PuttetriminoEffectEventListener::playEffect(const std::shared_ptr<Template>& source,
                                                 const TetriminoBase& piece, Vector3 scale) const {
    // A template that isn't set turns off the burst for that kind of piece.
    if (!source) return;
    const Ref<SceneObject> effect = Instantiate(source, _effectParent);
    // The y of `scale` goes to the local z: (2, 3, 1) becomes (2, 1, 3). Its z is ignored.
    effect->LocalScale = {scale.x, 1, scale.y};
    // Raised from the piece's position by half of its height.
    effect->SetPosition(piece.Object().Position() + Vector3(0, piece.Size.Y / 2, 0));
    effect->SetActive(true);
}

}  // namespace Kovra
