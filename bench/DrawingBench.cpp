/*
 * Times the drawing of many overlapping sprites and checks that they are batched. The scene is
 * built once under an offscreen backend, then each iteration steps one frame and waits for its
 * pixels, so the renderer's threads are included.
 */
#include "BudgetTable.h"
#include "Meters.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/Sprite.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/services/Resources.h"
#include "support/TestHost.h"

namespace Kovra {
namespace {

void ShowThousandSprites() {
    SceneObject::Create("Camera")->AddComponent<Camera>();
    const std::array paths{"Art/Effect/dot", "Art/Effect/shard", "Art/Effect/confetti"};
    for (int i = 0; i < 1000; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Sprite");
        // A centred grid of 25 columns and 40 rows, from -336 to 336 and -624 to 624, in seven
        // depths. Sprite 26 lands at (-308, -592, 5).
        object->LocalPosition = {i % 25 * 28 - 336, i / 25 * 32 - 624, i % 7};
        const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
        renderer->Sprite = Resources::Load<Sprite>(paths[i % paths.size()]);
        // Neighbours differ in picture and blend mode, yet the budget below allows a single draw
        // call for them all.
        renderer->Blend = i % 2 ? BlendMode::Additive : BlendMode::Alpha;
    }
}

void ThousandSpritesOfOneAtlas(benchmark::State& state) {
    const SdlWindow window(756, 1344);
    TestHost host(MakeOffscreenBackend());
    ShowThousandSprites();
    host.Step(10);
    for (auto _ : state) {
        host.Step();
        WaitForPixels();
    }
    BudgetTable::Report({"1,000 sprites of one atlas: drawn frame"});
    BudgetTable::Report({"    draw calls", Graphics::Get().DrawCallCount(), "", 1});
}
BENCHMARK(ThousandSpritesOfOneAtlas)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Kovra
