#include "tools/panels/DebugStageLoader.h"

#include "board/game/PickedStage.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "foundation/storage/LocalStorage.h"
#include "menus/tour/FairoStageLoader.h"
#include "tools/panels/StagePropertyUI.h"

namespace Kovra::Debug::DebugStageLoad {
namespace {

// A map stage's ID holds, from the left, the event digit, three for the area, the sky digit, the
// secret digit and three for the number.
bool IsSkyRow(const StageDataItem& row) {
    return row.ID / 10'000 % 10 == 1;
}

StageDatas ShelfOf(DebugStageLoader::Shelf shelf) {
    using enum DebugStageLoader::Shelf;
    if (shelf == Tour) return StageDataForFairoManager().StageDatas;

    StageDatas stages = StageDataManager().StageDatas;
    std::erase_if(stages.Items,
                  [&](const StageDataItem& row) { return IsSkyRow(row) != (shelf == Sky); });
    return stages;
}

/// The shelf with every row in one area. The tour numbers its stops on from its single-play stages
/// to its versus stop, which lies in an area of its own: so each stop is counted among them all.
StageDatas AsOneArea(StageDatas stages, const std::string& area) {
    for (StageDataItem& row : stages.Items) row.Params.area_id = area;
    return stages;
}

}  // namespace

void DebugStageLoader::Describe(Fields& fields) {
    fields("_propertyUI", _propertyUI);
    fields("_shelfText", _shelfText);
    fields.Method("ShowShelf", this, &DebugStageLoader::ShowShelf);
    fields.Method("ShowNextStage", this, &DebugStageLoader::ShowNextStage);
    fields.Method("ShowPrevStage", this, &DebugStageLoader::ShowPrevStage);
    fields.Method("PlayStage", this, &DebugStageLoader::PlayStage);
    fields.Method("EditStage", this, &DebugStageLoader::EditStage);
    fields.Method("ReturnToTitle", this, &DebugStageLoader::ReturnToTitle);
}

void DebugStageLoader::Start() {
    ShowShelf(_shelf);
}

void DebugStageLoader::ShowShelf(Shelf shelf) {
    _shelf = shelf;
    _stages = ShelfOf(shelf);
    _index = 0;
    Show();
}

void DebugStageLoader::ShowNextStage() {
    if (_index + 1 < std::ssize(_stages.Items)) ++_index;
    Show();
}

void DebugStageLoader::ShowPrevStage() {
    if (_index > 0) --_index;
    Show();
}

const StageDataItem* DebugStageLoader::CurrentStage() const {
    return _index < std::ssize(_stages.Items) ? &_stages.Items[_index] : nullptr;
}

bool DebugStageLoader::IsVersus() const {
    const StageDataItem* stage = CurrentStage();
    return _shelf == Shelf::Sky || (stage && stage->Params.area_id == FairoStageLoader::MULTI_ID);
}

void DebugStageLoader::Show() {
    if (_shelfText) {
        _shelfText->Value =
            fmt::format("{} {}/{}", EnumName(_shelf), _index + 1, _stages.Items.size());
    }
    const StageDataItem* stage = CurrentStage();
    const std::string area = stage ? stage->Params.area_id : "";
    // An empty shelf shows the apology for a stage that is not there.
    const StageDatas told = _shelf == Shelf::Tour ? AsOneArea(_stages, area) : _stages;
    _propertyUI->UpdateUI(&told, area, stage ? stage->GetNum() : 0);
}

template <class Stage>
void DebugStageLoader::HandOver() const {
    auto packet = std::make_shared<ScenePacket>(SceneType::AreaMap);
    const StageDataParam& row = CurrentStage()->Params;
    packet->SetPrameter("STAGE_DATA",
                        std::make_shared<Stage>(LocalStorage::LoadLocalAsset<Stage>(row.path)));
    packet->SetPrameter(PickedStage::DesiredScoreKey, row.gauge_point);
    Main::Instance()->SceneLoader->SetPrevScenePacket(std::move(packet));
}

bool DebugStageLoader::CanLeave() const {
    return !_isLeaving && !SceneLoader::IsRunningTransition();
}

void DebugStageLoader::PlayStage() {
    if (!CurrentStage() || !CanLeave()) return;
    IsVersus() ? HandOver<MultiPlayStageData>() : HandOver<SinglePlayStageData>();
    Main::Instance()->SceneLoader->LoadScene(
        IsVersus() ? SceneType::MultiPlay : SceneType::SinglePlay, TransitionType::ScaleFade,
        nullptr);
}

void DebugStageLoader::EditStage() {
    if (!CurrentStage() || !CanLeave()) return;
    IsVersus() ? HandOver<MultiPlayStageData>() : HandOver<SinglePlayStageData>();
    _isLeaving = true;
    // The editors are no scene type of the loader: they open by name, as at the start, and take
    // their cameras themselves.
    (void)World::Get().LoadSceneAsync(IsVersus() ? "MultiPlayStageEditor" : "SinglePlayStageEditor",
                                      LoadMode::Single);
}

void DebugStageLoader::ReturnToTitle() {
    if (!CanLeave()) return;
    Main::Instance()->SceneLoader->LoadScene(SceneType::StandAloneTitle, TransitionType::AlphaFade,
                                             nullptr);
}

}  // namespace Kovra::Debug::DebugStageLoad
