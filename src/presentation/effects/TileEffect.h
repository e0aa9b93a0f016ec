#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kovra {

/// A short animation on one cell: one state of the animator on its object.
class TileEffect : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& PlayStateName() const { return _playStateName; }
    void Play();
    bool IsFinish() const;

    Ref<Engine::Animator> Animator;

protected:
    /// On waking rather than on starting: a pooled copy plays in the frame it is first shown.
    void Awake() override;

private:
    std::string _playStateName;
    int _stageHash = 0;
};

}  // namespace Kovra
