/*
 * Adds the engine's own component classes to a host's type table. Host calls this from its
 * constructor, on the table among its services, so the types are in place before it can run a
 * frame. The component headers are gathered here, which keeps them out of Host.cpp.
 */
#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/core/ComponentTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialEffect.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TextRenderer.h"
#include "engine/services/audio/AudioSource.h"
#include "engine/services/house/HouseBannerNetwork.h"
#include "engine/services/house/HouseShareSheet.h"
#include "engine/services/house/HouseVideoNetwork.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"

namespace Kovra::Engine {

// A new engine component needs its header above and a line in its group; the entries of each group
// stand in alphabetical order. The table is declared ahead of World in the host's services, so it
// is destroyed after the world.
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
    types.Add<BoxCollider>();
    // The flat box is a class apart from BoxCollider and needs its own entry.
    types.Add<BoxCollider2D>();
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<CanvasScaler>();
    types.Add<CircleCollider2D>();
    types.Add<Dropdown>();
    // An option is a component too, so adding Dropdown alone would not cover it.
    types.Add<DropdownOption>();
    types.Add<GridLayout>();
    types.Add<Image>();
    types.Add<InputField>();
    types.Add<ListLayout>();
    types.Add<Mask>();
    types.Add<RawImage>();
    types.Add<RectTransform>();
    types.Add<ScrollView>();
    types.Add<Slider>();
    types.Add<Text>();
    types.Add<Toggle>();
    types.Add<ToggleGroup>();

    // Services
    types.Add<AudioSource>();
    // The three house classes are named differently from the headers that are included for them,
    // which end in Network or Sheet.
    types.Add<HouseBanner>();
    types.Add<HouseShareWindow>();
    types.Add<HouseVideo>();
}

}  // namespace Kovra::Engine
