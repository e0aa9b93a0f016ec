/*
 * Decides once, in Start, where the tour goes next, and acts on it in Update. The stage number
 * travels in the scene packet: ReadFilePath adds 1 to the one it finds, and SavePacket writes the
 * new number back along with the stage. The packet also names this loader as the next scene.
 */
#include "menus/tour/FairoStageLoader.h"

#include "board/game/PickedStage.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "foundation/storage/LocalStorage.h"

namespace Kovra {
namespace {

SceneLoader& Loader() {
    return *Main::Instance()->SceneLoader;
}

void Load(SceneType scene) {
    Loader().LoadScene(scene, TransitionType::ScaleFade, nullptr);
}

}  // namespace

void FairoStageLoader::Describe(Fields& fields) {
    fields("_onwardWords", _onwardWords);
}

void FairoStageLoader::Start() {
    // Must come before ReadFilePath, which searches the tables held here.
    _stageDataManager.emplace();
    ReadFilePath();
    if (_onwardWords) _onwardWords->SetActive(_nextStage != NextStage::Ending);
}

void FairoStageLoader::Update() {
    // Without this, each frame of the transition would ask for another load.
    if (SceneLoader::IsRunningTransition()) return;

    if (_nextStage == NextStage::Ending) {
        ResetPacket();
        Load(SceneType::Ending);
    } else if (_playStageData.has_value()) {
        SavePacket();
        Load(_nextStage == NextStage::Solo ? SceneType::SinglePlay : SceneType::MultiPlay);
    } else {
        // The start failed, and has logged why. No other stage may stand in for the tour's.
        Load(SceneType::TitleForFairo);
    }
}

template <class Stage>
bool FairoStageLoader::TryRead(const std::string& areaID) {
    StageDataItem row;
    if (!FindStagePath(areaID, _nextIndex, _stageDataManager->StageDatas, row)) return false;
    _tutorialPath = row.Params.tutorial_path;
    _desiredScore = row.Params.gauge_point;
    // Set last, so a file that fails to load leaves it empty, and Update then goes to the title.
    // It holds a shared_ptr of exactly this Stage type, which whoever unpacks the std::any must
    // name.
    _playStageData = std::make_shared<Stage>(LocalStorage::LoadLocalAsset<Stage>(row.Params.path));
    return true;
}

void FairoStageLoader::ReadFilePath() {
    // Without a packet this stays 0 and the tour begins at stage 1; a packet with 4 leads to stage
    // 5.
    int lastIndex = 0;
    if (const auto& packet = Loader().GetPrevScenePacket()) {
        packet->GetParameter(lastIndex, SAVE_PACKET_CURRENT_STAGE_INDEX);
    }
    _nextIndex = lastIndex + 1;

    // A solo stage wins if both areas have this number. Only when neither has a row does the
    // ending follow; a read that throws leaves _nextStage as it was.
    if (TryRead<SinglePlayStageData>(SOLO_ID)) {
        _nextStage = NextStage::Solo;
    } else if (TryRead<MultiPlayStageData>(MULTI_ID)) {
        _nextStage = NextStage::Multi;
    } else {
        _nextStage = NextStage::Ending;
    }
}

bool FairoStageLoader::FindStagePath(const std::string& areaID, int stageNumber,
                                     const StageDatas& table, StageDataItem& row) {
    const StageDataItem* found = table.FindItem(areaID, stageNumber);
    // The row is copied out, and stays untouched when nothing is found.
    if (found) row = *found;
    return found != nullptr;
}

void FairoStageLoader::SavePacket() const {
    if (!_playStageData.has_value()) return;
    auto packet = std::make_shared<ScenePacket>(SceneType::FairoStageLoader);
    packet->SetPrameter("STAGE_DATA", _playStageData);
    packet->SetPrameter(PickedStage::DesiredScoreKey, _desiredScore);
    packet->SetPrameter("NEXT_SCENE", SceneType::FairoStageLoader);
    packet->SetPrameter("TUTORIAL_PATH", _tutorialPath);
    packet->SetPrameter(SAVE_PACKET_CURRENT_STAGE_INDEX, _nextIndex);
    Loader().SetPrevScenePacket(std::move(packet));
}

void FairoStageLoader::ResetPacket() {
    // The new packet carries no stage index, so the finished tour's number isn't handed on.
    Loader().SetPrevScenePacket(std::make_shared<ScenePacket>(SceneType::FairoStageLoader));
}

}  // namespace Kovra
