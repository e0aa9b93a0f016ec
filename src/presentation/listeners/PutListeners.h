#pragma once

#include <memory>
#include <string>

#include "board/pieces/AttackLevelType.h"
#include "board/pieces/PieceData.h"
#include "foundation/events/EventListenerBase.h"
#include "foundation/tables/TableBase.h"

namespace Kovra {

class CameraShakeManager;

/// Shakes the camera when a side puts a piece, by how hard the piece hits. Items never shake it.
class PutTetriminoCameraShakeEventListener : public PlayerEventListenerBase {
public:
    static constexpr const char* LoadPath = "Scene/Common/Camera/CameraShake/";

    /// The name of a template under `LoadPath`.
    using CameraShakePair = KeyAndValue<AttackLevelType, std::string>;
    using CameraShakeTable = TableBase<AttackLevelType, std::string, CameraShakePair>;

    void Describe(Fields& fields) override;
    bool CanExec(Kovra::PlayerType userType, EventType eventType) override;
    void OnExecute(IEventParam* param) override;

private:
    CameraShakeTable _table;
    Ref<CameraShakeManager> _cameraShakemanager;
};

/// Shows a burst where a side puts a piece. The burst has to destroy itself.
class PuttetriminoEffectEventListener : public PlayerEventListenerBase {
public:
    using PutTetriminoEffectScalePair = KeyAndValue<PieceData::TetriminoType, Vector3>;
    using PutTetriminoEffectScaleTable =
        TableBase<PieceData::TetriminoType, Vector3, PutTetriminoEffectScalePair>;

    void Describe(Fields& fields) override;
    bool CanExec(Kovra::PlayerType userType, EventType eventType) override;
    void OnExecute(IEventParam* param) override;

    Vector3 GetScaleByTetriminoSize(PieceData::TetriminoType type);

private:
    /// A burst lies in its root's x-z plane, which is what `scale` stretches.
    void playEffect(const std::shared_ptr<Template>& source, const TetriminoBase& piece,
                    Vector3 scale) const;

    std::shared_ptr<Template> _putTetriminoEffectTemplate;
    std::shared_ptr<Template> _putKovraEffectTemplate;
    std::shared_ptr<Template> _putSpecialKovraEffectTemplate;
    std::shared_ptr<Template> _putItemETetriminoffectTemplate;
    Ref<SceneObject> _effectParent;
    PutTetriminoEffectScaleTable _putTetriminoScale;
};

}  // namespace Kovra
