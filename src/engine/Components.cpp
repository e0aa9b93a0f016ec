#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/core/ComponentTypes.h"
#include "engine/services/audio/AudioSource.h"

namespace Kovra::Engine {

void RegisterEngineComponents(ComponentTypes& types) {
    // Animation
    types.Add<Animator>();
    types.Add<TimelineDirector>();

    // Drawing

    // UI and picking

    // Services
    types.Add<AudioSource>();
}

}  // namespace Kovra::Engine
