#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/core/ComponentTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialEffect.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TextRenderer.h"
#include "engine/services/audio/AudioSource.h"

namespace Kovra::Engine {

void RegisterEngineComponents(ComponentTypes& types) {
    // Animation
    types.Add<Animator>();
    types.Add<TimelineDirector>();

    // Drawing
    types.Add<Camera>();
    types.Add<LineRenderer>();
    types.Add<MaterialEffect>();
    types.Add<MeshRenderer>();
    types.Add<ParticleSystem>();
    types.Add<SpriteRenderer>();
    types.Add<TextRenderer>();

    // UI and picking

    // Services
    types.Add<AudioSource>();
}

}  // namespace Kovra::Engine
