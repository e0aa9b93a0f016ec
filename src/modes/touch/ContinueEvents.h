#pragma once

#include "engine/core/Fields.h"
#include "modes/touch/GameUIEvent.h"

namespace Kovra {

// The continue window works through its own buttons. These two have no handlers: they only keep
// touches from the controls that lie under it.

class ContinueEvent : public GameUIEvent {};

class ContinueCancelEvent : public GameUIEvent {
public:
    void Describe(Fields& fields) override {
        GameUIEvent::Describe(fields);
        fields("_window", _window);
    }

    UpdateTimming Timming() const override { return UpdateTimming::Continue; }

private:
    Ref<SceneObject> _window;
};

}  // namespace Kovra
