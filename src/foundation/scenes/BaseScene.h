#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "foundation/scenes/SceneObjectContainerManager.h"
#include "foundation/scenes/SceneType.h"
#include "foundation/transitions/TransitionType.h"

namespace Kovra {

class EventExecutor;
class GamePlayScene;
class ProcessorBase;

/// What the loader waits for before it uncovers a new scene.
class ISceneInitializer {
public:
    virtual ~ISceneInitializer() = default;

    virtual bool IsFinishInitialize() const = 0;
    /// True once it is certain that the set-up will never finish.
    virtual bool IsInitializeFailed() const = 0;
};

/// The root of a set of loaded scenes. It holds no logic of its own: it builds one processor and
/// drives it through its life, and is enabled only while the processor is due its frames.
class BaseScene : public Component, public ISceneInitializer {
public:
    BaseScene();
    ~BaseScene() override;

    Kovra::SceneObjectContainerManager SceneObjectContainerManager;
    /// Both are null until the root starts.
    std::unique_ptr<Kovra::EventExecutor> EventExecutor;
    std::unique_ptr<ProcessorBase> Processor;

    bool IsFinishInitialize() const override { return _isFinishInitialize; }
    void SetIsFinishInitialize(bool isFinished) { _isFinishInitialize = isFinished; }
    bool IsInitializeFailed() const override {
        return _hasStarted && !_isFinishInitialize && !_preLoop;
    }

    /// Null for a menu. Every play widget asks this each frame, so it is not left to a cast.
    virtual GamePlayScene* AsGamePlayScene() { return nullptr; }

    void LoadNextScene(SceneType nextSceneType, TransitionType transitionType);
    /// The loader runs this on the scene that it leaves.
    virtual Routine Exit();

protected:
    void Awake() override;
    void Start() override;
    void Update() final;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    bool StartsFirst() const final { return true; }

    /// Builds the scene's data record and returns its processor, or null when there is none.
    virtual std::unique_ptr<ProcessorBase> CreateProcessor() = 0;
    /// One frame of a root that has a processor.
    virtual void _Update() {}

    /// Closes the processor, then either loads the next scene or resumes its frames.
    Routine PostLoop();

private:
    Routine PreLoop();
    static Routine WaitTransition();

    bool _isFinishInitialize = false;
    bool _hasStarted = false;
    /// Null again once it has ended, be it by an exception or by being cut off.
    Ref<RunningRoutine> _preLoop;
};

}  // namespace Kovra
