#include "BudgetTable.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/services/Resources.h"
#include "support/TestHost.h"

namespace Kovra {
namespace {

/// 2,000 live objects with a component each, 400 of them animators that never rest.
void EngineFrameOf2000Objects(benchmark::State& state) {
    TestHost host;
    for (int i = 0; i < 400; ++i) {
        const Ref<SceneObject> figure = Instantiate(Resources::Load<Template>("Scene/Test/Figure"));
        for (const auto& limb : figure->Children()) limb->AddComponent<Component>();
    }
    host.Step();
    for (auto _ : state) host.Step();
    BudgetTable::Report({.What = "Logic of 2,000 objects with 400 animators", .Budget = 0.3});
}
BENCHMARK(EngineFrameOf2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Kovra
