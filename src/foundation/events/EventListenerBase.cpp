/*
 * Connects listeners to the event bus of the scene that is current when they start.
 */
#include "foundation/events/EventListenerBase.h"

#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/events/EventExecutor.h"
#include "foundation/scenes/BaseScene.h"

namespace Kovra {

void EventListenerBase::Start() {
    // Looked up once, so a listener does not move to a later scene's bus.
    const Ref<BaseScene> scene = Main::Instance() ? Main::Instance()->CurrentScene : nullptr;
    if (scene && scene->EventExecutor) scene->EventExecutor->AddListener(this);
}

void PlayerEventListenerBase::Describe(Fields& fields) {
    fields("_userType", PlayerType);
}

}  // namespace Kovra
