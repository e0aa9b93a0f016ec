#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/scenes/SceneObjectContainerManager.h"
#include "foundation/scenes/TimelinePlayer.h"
#include "menus/cutscenes/CutSceneProcessorBase.h"

namespace Kovra {

/// The root of a cut scene: it plays one timeline and loads the next scene. A timeline that can't
/// be played is logged and passed over.
class CutSceneManager : public Component {
public:
    SceneType ResultSceneType = SceneType::Title;

    void Describe(Fields& fields) override;

    /// Both exist from the component's start.
    CutSceneProcessorBase* CutSceneProcessor() const { return _cutSceneProcessor.get(); }
    Kovra::TimelinePlayer& TimelinePlayer() { return _timelinePlayer.value(); }

    /// Makes the processor, and runs the cut scene from its beginning.
    void CreateCutSceneProcessor();
    void SetTimeline();
    void LoadNextScene();

protected:
    void Start() override;
    void Update() override { TimelinePlayer().Update(); }
    void OnDestroy() override { StopAllRoutines(); }

private:
    static Routine WaitTransition();
    Routine GameLoop();

    /// For the scene's author to list its cast; nothing reads it.
    std::vector<Ref<SceneObject>> _sceneObjects;
    Ref<TimelineDirector> _director;

    SceneObjectContainerManager _registry;
    std::unique_ptr<CutSceneProcessorBase> _cutSceneProcessor;
    std::optional<Kovra::TimelinePlayer> _timelinePlayer;
};

}  // namespace Kovra
