/*
 * Takes a request for a scene through to a loaded and initialized root. `LoadScene` packs the
 * request and hands it to the transition manager, with this loader as the main process, or gives
 * `Run` straight to the dispatcher. `Run` resolves the whole scene set, lets the old scene exit,
 * loads the new ones and waits for the root's set-up. `LoadState` guards the sequence: it leaves
 * `Finish` when a request is accepted and returns there once `Run` has succeeded or caught a
 * failure.
 */
#include "foundation/scenes/SceneLoader.h"

#include "board/input/InputManager.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/services/Resources.h"
#include "foundation/application/Main.h"
#include "foundation/resources/RenderTexturePool.h"
#include "foundation/routines/TheadDispacther.h"
#include "foundation/scenes/BaseScene.h"
#include "foundation/tables/LoadSceneDataManager.h"
#include "foundation/transitions/TransitionManager.h"

namespace Kovra {
namespace {

constexpr const char* MainSceneKey = "MainScene";
constexpr const char* PrevSceneKey = "PrevScene";

// Both checks throw: a name like "Foo" fails as an enum value, while "Ending" passes that and
// fails only if the resource Scene/Ending is absent.
SceneType RequireScene(const std::string& name) {
    const SceneType scene = SceneLoader::ConvertSceneStringToSceneType(name);
    if (!Resources::Exists("Scene/" + name)) throw Error("There is no resource Scene/{}", name);
    return scene;
}

/// Whether the transition of that type is ready to play.
bool SelectTransition(TransitionType type) {
    const Ref<TransitionManager> transitions = TransitionManager::Instance();
    if (!transitions || !transitions->GetTransition(type)) {
        Log::Error("There is no transition {}; the scene loads without one", EnumName(type));
        return false;
    }
    transitions->SetTransitionType(type);
    return true;
}

}  // namespace

SceneLoader::SceneLoader() : _loadSceneDataManager(std::make_unique<LoadSceneDataManager>()) {
    if (const auto transitions = TransitionManager::Instance()) transitions->AddListener(*this);
}

// Defined here because the header only declares `LoadSceneDataManager`, and the `unique_ptr` needs
// the complete type to delete it.
SceneLoader::~SceneLoader() = default;

void SceneLoader::LoadScene(SceneType scene, TransitionType transitionType, BaseScene* prevScene) {
    if (LoadState != LoadStateType::Finish) return;
    const bool wantsTransition = transitionType != TransitionType::None;
    if (wantsTransition && IsRunningTransition()) {
        Log::Warning("The request for {} is dropped: a transition is running", EnumName(scene));
        return;
    }

    ExtraData request;
    request.SetExtraData(MainSceneKey, scene);
    // Held as a `Ref`, so a scene destroyed before `Run` gets to it reads as null and `ExitScene`
    // skips it.
    request.SetExtraData(PrevSceneKey, Ref<BaseScene>(prevScene));

    // Set before anything starts, so that another `LoadScene` made from here on returns at the
    // first check.
    LoadState = LoadStateType::Start;
    _useTransition = wantsTransition && SelectTransition(transitionType);
    if (_useTransition) {
        TransitionManager::Instance()->StartTransition(*this, std::move(request));
    } else {
        TheadDispacther::Instance()->RegisterRoutione(Run(std::move(request)));
    }
}

bool SceneLoader::IsRunningTransition() {
    const Ref<TransitionManager> transitions = TransitionManager::Instance();
    return transitions && transitions->IsRunning();
}

SceneType SceneLoader::ConvertSceneStringToSceneType(std::string_view name) {
    if (const auto scene = ParseEnum<SceneType>(name)) return *scene;
    throw Error("\"{}\" is not a scene type", name);
}

Routine SceneLoader::Run(ExtraData extraData) {
    LoadState = LoadStateType::Load;
    // Without a transition, `Run` calls the two listener methods itself, so that input is off for
    // the length of the load.
    if (!_useTransition) StartTransition();

    const auto scene = extraData.GetExtraData<SceneType>(MainSceneKey);
    bool hasLeft = false;
    try {
        // First, so that a request that can't be met leaves the present scene in working order.
        const SceneSet scenes = FindSceneSet(scene);
        // Divides the failures: one in `FindSceneSet` is only logged and the old scene plays on,
        // while one after this point also fills `FatalFailure`.
        hasLeft = true;
        co_await ChangeScenes(scene, scenes, extraData.GetExtraData<Ref<BaseScene>>(PrevSceneKey));
        LoadState = LoadStateType::Initialize;
        co_await WaitForSceneRoot();
    } catch (const std::exception& failure) {
        const std::string message =
            fmt::format("Loading {} failed: {}", EnumName(scene), failure.what());
        Log::Error("{}", message);
        if (hasLeft) FatalFailure = message;
    }

    // Reached after a caught failure too; otherwise the loader would stay busy and refuse later
    // requests.
    LoadState = LoadStateType::Finish;
    if (!_useTransition) FinishTransition();
}

SceneLoader::SceneSet SceneLoader::FindSceneSet(SceneType scene) const {
    const LoadSceneDataParam* row = _loadSceneDataManager->GetParam(EnumName(scene));
    if (!row) throw Error("{} has no such row", LoadSceneDataManager::SettingFilePath);

    SceneSet scenes{RequireScene(row->MainSceneName), {}};
    for (const std::string& name : row->AddedSceneNames()) {
        scenes.AddedScenes.push_back(RequireScene(name));
    }
    return scenes;
}

Routine SceneLoader::ChangeScenes(SceneType scene, SceneSet scenes, Ref<BaseScene> prevScene) {
    co_await ExitScene(prevScene);
    // Fills only an empty slot, and does so after the exit, so that a packet set while the old
    // scene leaves is kept.
    if (!_packet) _packet = std::make_shared<ScenePacket>(scene, scenes.AddedScenes);
    Main::Instance()->ClearLocalInstances();

    // The main scene replaces what was loaded, so it must come first: a `Single` load after the
    // added scenes would remove them.
    co_await World::Get().LoadSceneAsync(EnumName(scenes.MainScene), LoadMode::Single);
    for (const SceneType added : scenes.AddedScenes) {
        co_await World::Get().LoadSceneAsync(EnumName(added), LoadMode::Additive);
    }
    // What the scene that has gone drew with.
    if (const auto& targets = Main::Instance()->RenderTexturePool) targets->ReleaseUnreserved();
    Graphics::EmptyPool();
    // Comes after the loads, so that resources which the new scenes share with the old one are in
    // use by now and stay loaded.
    Resources::UnloadUnused();
    co_await NextFrame{};
}

// A failure on the way out is logged and goes no further: the load continues, and `FatalFailure`
// stays untouched.
Routine SceneLoader::ExitScene(Ref<BaseScene> scene) {
    try {
        if (scene) co_await scene->Exit();
    } catch (const std::exception& failure) {
        Log::Error("Leaving the scene failed: {}", failure.what());
    }
}

Routine SceneLoader::WaitForSceneRoot() {
    // A root that a `CoreObjectActivator` holds back appears only now that the loading has ended.
    if (!World::FindFirst<BaseScene>()) co_await NextFrame{};

    const Ref<BaseScene> root = World::FindFirst<BaseScene>();
    // Checks once a frame until the root is ready. If there is no root, or it is destroyed during
    // the wait, the loop ends and the load counts as done. A failed set-up throws into `Run` after
    // `hasLeft` is set, which makes it fatal.
    while (root && !root->IsFinishInitialize()) {
        if (root->IsInitializeFailed()) throw Error("{} was not set up", root->Object().Path());
        co_await NextFrame{};
    }
}

void SceneLoader::StartTransition() {
    if (const Ref<InputManager> input = InputManager::Instance()) {
        input->SetEnableInput(false);
        input->ClearInputInfo();
    }
}

void SceneLoader::FinishTransition() {
    if (const Ref<InputManager> input = InputManager::Instance()) input->SetEnableInput(true);
}

}  // namespace Kovra
