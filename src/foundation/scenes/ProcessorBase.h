#pragma once

#include "engine/core/Routine.h"
#include "foundation/scenes/IProcessData.h"
#include "foundation/scenes/SceneType.h"
#include "foundation/transitions/TransitionType.h"

namespace Kovra {

class SceneObjectContainerManager;

/// The steps of a scene's life, in the order in which its root runs them.
class IProcessor {
public:
    virtual ~IProcessor() = default;

    /// Set-up, while the screen is still covered.
    virtual Routine ProcessAwake() = 0;
    /// Once the screen is uncovered.
    virtual Routine ProcessStart() = 0;
    virtual void ProcessUpdate() = 0;
    /// Once the processor reports that it has finished.
    virtual Routine ProcessClose() = 0;
    /// When the loader leaves the scene, with the screen covered again.
    virtual Routine ProcessExit() = 0;
};

/// The base of all that a scene does. Its routines each wait one frame; its other steps are empty.
class ProcessorBase : public IProcessor, public Referable {
public:
    /// Both belong to the scene, which outlives its processor. `processData` may be null.
    ProcessorBase(IProcessData* processData, SceneObjectContainerManager& sceneObjects)
        : _processData(processData), _sceneObjects(sceneObjects) {}

    /// Where to go, and how, when the processor finishes.
    SceneType NextLoadSceneType = SceneType::Title;
    Kovra::TransitionType TransitionType = Kovra::TransitionType::ScaleFade;

    virtual bool IsStart() const { return false; }
    virtual bool IsFinish() const { return false; }
    virtual bool IsAbort() const { return false; }

    /// Once, before `ProcessAwake`.
    virtual void Initlaiize() {}
    Routine ProcessAwake() override;
    Routine ProcessStart() override;
    void ProcessUpdate() override {}
    /// For a subclass to call from its own `ProcessClose`; the root never does.
    virtual void ProcessClosing() {}
    /// The root passes these on at any step, its close included.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}
    Routine ProcessClose() override;
    Routine ProcessExit() override;

protected:
    IProcessData* const _processData;
    SceneObjectContainerManager& _sceneObjects;
};

}  // namespace Kovra
