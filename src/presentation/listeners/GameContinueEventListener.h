#pragma once

#include <memory>

#include "foundation/events/EventListenerBase.h"

namespace Kovra {

/// Opens the window that offers a continue, and stages the return to the game.
class GameContinueEventListener : public PlayerEventListenerBase {
public:
    Ref<SceneObject> UIWindow;

    void Describe(Fields& fields) override;
    bool CanExec(Kovra::PlayerType, EventType type) override { return type == EventType::Sequence; }
    void OnExecute(IEventParam* param) override;

private:
    /// What covers the lost game until it goes on.
    Ref<SceneObject> _backEffect;
    std::shared_ptr<Template> _effectTemplate;
    Ref<SceneObject> _GameUIPanel;
};

}  // namespace Kovra
