/*
 * Picks an area's timeline by the pending packet and waits until it has played. `CutSceneManager`
 * drives it: it builds the processor, asks for the timeline, and awaits `ProcessAwake` and
 * `ProcessStart` in turn. The packet is read in the constructor alone, so later changes to it
 * don't affect this scene.
 */
#include "menus/cutscenes/AreaCutSceneProcessor.h"

#include "engine/services/Resources.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"
#include "menus/cutscenes/CutSceneManager.h"

namespace Kovra {
namespace {

std::string PacketText(std::string_view key, std::string fallback) {
    return Main::Instance()->SceneLoader->GetParameterFromPrevScenePacket(std::move(fallback), key);
}

}  // namespace

AreaCutSceneProcessor::AreaCutSceneProcessor(IProcessData* processData,
                                             SceneObjectContainerManager& sceneObjects)
    : CutSceneProcessorBase(processData, sceneObjects),
      _ID(PacketText(CUT_SCENE_AREA_ID, _defaultID)),
      _type(PacketText(CUT_SCENE_TYPE, _defaultTypeOP)) {}

std::shared_ptr<const Timeline> AreaCutSceneProcessor::GetTimeline() {
    const AreaCutSceneParam* row = _cutSceneDataManager.GetParam(_ID);
    if (!row) throw Error("{} has no row {}", AreaCutSceneDataManager::CutSceneFilePath, _ID);
    // Only "ED" picks the ending; any other text gives the opening.
    return Resources::Load<Timeline>(_type == _defaultTypeED ? row->EDTimelinePath
                                                             : row->OPTimelinePath);
}

Routine AreaCutSceneProcessor::ProcessAwake() {
    // Everything is shown for a frame and then hidden, and `ProcessStart` shows it again.
    for (const bool isShown : {true, false}) {
        _sceneObjects.EnableSceneObjects(isShown);
        co_await NextFrame{};
    }
}

Routine AreaCutSceneProcessor::ProcessStart() {
    _sceneObjects.EnableSceneObjects(true);
    co_await NextFrame{};

    TimelinePlayer& player = Main::Instance()->CurrentCutSceneManager->TimelinePlayer();
    player.Play();
    // Seen, though it may yet be skipped.
    if (_type != _defaultTypeED) Main::Instance()->PlayedAreaOpenings.insert(_ID);
    // `CutSceneManager::Update` advances the player; this loop only waits for it.
    while (!player.IsPlayEnd()) {
        ProcessUpdate();
        co_await NextFrame{};
    }
    co_await NextFrame{};
}

}  // namespace Kovra
