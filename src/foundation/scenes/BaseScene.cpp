/*
 * Drives a scene root from waking to closing. Start builds the processor and launches PreLoop,
 * which awaits the processor's set-up, lets the loader uncover the screen, waits for the
 * transition and only then enables the frames. A derived root's _Update starts PostLoop when the
 * processor is finished.
 */
#include "foundation/scenes/BaseScene.h"

#include "foundation/application/Main.h"
#include "foundation/events/EventExecutor.h"
#include "foundation/scenes/ProcessorBase.h"
#include "foundation/scenes/SceneLoader.h"

namespace Kovra {

BaseScene::BaseScene() = default;
BaseScene::~BaseScene() = default;

void BaseScene::Awake() {
    SceneObjectContainerManager.Initialize();
}

void BaseScene::Start() {
    // Set before anything that can throw or return early, so that IsInitializeFailed reports a
    // root that never got as far as PreLoop.
    _hasStarted = true;
    SetEnabled(false);

    Main::Instance()->CurrentScene = this;
    EventExecutor = std::make_unique<Kovra::EventExecutor>();
    Processor = CreateProcessor();
    // With no routine in _preLoop, IsInitializeFailed is now true and the loader need not wait for
    // this root.
    if (!Processor) return;
    Processor->Initlaiize();

    StopAllRoutines();
    _preLoop = StartRoutine(PreLoop());
}

void BaseScene::Update() {
    if (Processor) _Update();
}

void BaseScene::OnDestroy() {
    // Now, while the data record and the objects that the processor works with still exist.
    StopAllRoutines();
    // PreLoop and PostLoop dereference the processor, so it goes only after they are stopped.
    Processor.reset();
}

void BaseScene::OnApplicationPause(bool isPaused) {
    if (Processor) Processor->OnApplicationPause(isPaused);
}

void BaseScene::OnApplicationQuit() {
    if (Processor) Processor->OnApplicationQuit();
}

Routine BaseScene::PreLoop() {
    co_await Processor->ProcessAwake();
    _isFinishInitialize = true;  // releases the loader, which uncovers the screen
    co_await WaitTransition();
    co_await Processor->ProcessStart();
    SetEnabled(true);
}

Routine BaseScene::WaitTransition() {
    while (SceneLoader::IsRunningTransition()) co_await NextFrame{};
}

Routine BaseScene::PostLoop() {
    // Stops the frames while closing, so that _Update can't see the finished processor again and
    // start a second PostLoop.
    SetEnabled(false);
    co_await Processor->ProcessClose();
    if (Processor->IsFinish()) {
        LoadNextScene(Processor->NextLoadSceneType, Processor->TransitionType);
    } else {
        SetEnabled(true);  // the game was continued while it closed
    }
}

void BaseScene::LoadNextScene(SceneType nextSceneType, TransitionType transitionType) {
    Main::Instance()->SceneLoader->LoadScene(nextSceneType, transitionType, this);
}

Routine BaseScene::Exit() {
    if (Processor) co_await Processor->ProcessExit();
    SceneObjectContainerManager.EnableSceneObjects(false);
}

}  // namespace Kovra
