/*
 * Plays one animator state, named in _playStateName and hashed once on waking, and reports when it
 * has run out.
 */
#include "presentation/effects/TileEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"

namespace Kovra {

void TileEffect::Describe(Fields& fields) {
    fields("_playStateName", _playStateName);
}

void TileEffect::Awake() {
    Animator = GetComponent<Engine::Animator>();
    _stageHash = Engine::Animator::StringToHash(_playStateName);
}

void TileEffect::Play() {
    Animator->Play(_stageHash, 0, 0);
}

bool TileEffect::IsFinish() const {
    const AnimatorStateInfo state = Animator->CurrentState();
    // Under another state the time isn't this effect's, so the name is checked too.
    return state.NameHash() == _stageHash && state.NormalizedTime >= 1;
}

}  // namespace Kovra
