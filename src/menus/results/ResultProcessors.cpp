/*
 * Hands the finished game's record to the result screen and picks the scene that follows. The
 * constructors write straight into the current menu scene, so that scene must already be the
 * GameResultManager when a processor is made. Whether a tour is running is read from the previous
 * scene's packet at the moment of leaving.
 */
#include "menus/results/ResultProcessors.h"

#include "board/game/PacketRecord.h"
#include "board/input/InputManager.h"
#include "board/records/ResultData.h"
#include "foundation/scenes/MenuSceneKinds.h"
#include "menus/tour/FairoStageLoader.h"

namespace Kovra {
namespace {

template <class Result>
void TakeResult() {
    auto& shown = Main::Instance()->CurrentMenuScene().As<GameResultManager>()->ResultData;
    // A record from the packet replaces what the screen holds. Without one the screen keeps its
    // own, and a blank record is made only when it has none, so ResultData is not null afterwards.
    if (auto handed = FindPacketRecord<Result>(Result::PacketKey)) shown = std::move(handed);
    if (!shown) shown = std::make_shared<Result>();
}

bool IsOnTour() {
    const auto& packet = Main::Instance()->SceneLoader->GetPrevScenePacket();
    std::any index;
    // Only the presence of the stage index counts, not its value. Without a previous packet there
    // is no tour.
    return packet && packet->GetPrameter(index, FairoStageLoader::SAVE_PACKET_CURRENT_STAGE_INDEX);
}

}  // namespace

void ResultProcessorBase::ProcessUpdate() {
    InputManager::Instance()->InputUpdate();
}

void ResultProcessorBase::LoadNextSceneOnlyOnFairo(SceneType /*sceneType*/,
                                                   const std::string& nextSceneName) {
    // On a tour the scene name is not used at all.
    ChooseNextScene(IsOnTour() ? SceneType::FairoStageLoader
                               : SceneLoader::ConvertSceneStringToSceneType(nextSceneName));
}

SinglePlayResultProcessor::SinglePlayResultProcessor(IProcessData* processData,
                                                     SceneObjectContainerManager& sceneObjects)
    : ResultProcessorBase(processData, sceneObjects) {
    TakeResult<SinglePlayResultData>();
}

MultiPlayResultProcessor::MultiPlayResultProcessor(IProcessData* processData,
                                                   SceneObjectContainerManager& sceneObjects)
    : ResultProcessorBase(processData, sceneObjects) {
    TakeResult<MultiPlayResultData>();
}

}  // namespace Kovra
