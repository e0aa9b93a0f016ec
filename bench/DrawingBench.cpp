#include <benchmark/benchmark.h>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/Sprite.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/services/Resources.h"
#include "support/TestHost.h"

namespace Kovra {
namespace {

/// Times whole frames of whatever `setUp` shows, up to their last pixel.
void MeasureFrames(benchmark::State& state, void (*setUp)()) {
    const SdlWindow window(756, 1344);
    TestHost host(MakeOffscreenBackend());
    setUp();
    host.Step(10);
    std::array<std::uint8_t, 4> pixel{};
    for (auto _ : state) {
        host.Step();
        Graphics::Device()->ReadPixels({0, 0, 1, 1}, pixel);
    }
    state.counters["DrawCalls"] = Graphics::Get().DrawCallCount();
}

void ShowThousandSprites() {
    SceneObject::Create("Camera")->AddComponent<Camera>();
    const std::array paths{"Art/Effect/dot", "Art/Effect/shard", "Art/Effect/confetti"};
    for (int i = 0; i < 1000; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Sprite");
        object->LocalPosition = {i % 25 * 28 - 336, i / 25 * 32 - 624, i % 7};
        const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
        renderer->Sprite = Resources::Load<Sprite>(paths[i % paths.size()]);
        renderer->Blend = i % 2 ? BlendMode::Additive : BlendMode::Alpha;
    }
}

void ThousandSpritesOfOneAtlas(benchmark::State& state) {
    MeasureFrames(state, ShowThousandSprites);
    if (state.counters["DrawCalls"] != 1) state.SkipWithError("took more than one draw call");
}

void CrowdedFrame(benchmark::State& state) {
    MeasureFrames(state, [] { World::Get().LoadScene("DrawingSample", LoadMode::Single); });
}

BENCHMARK(ThousandSpritesOfOneAtlas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Kovra
