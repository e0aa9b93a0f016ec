#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// A game that runs out of time and one that runs out of ozone end with the same announcement.
/// Whenever it is shown, this picks the words that are true.
class LimitWording : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<SceneObject> _timeWords;
    Ref<SceneObject> _ozonWords;
};

}  // namespace Kovra
