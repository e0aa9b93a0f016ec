/*
 * Turns one stage of the table into label text and puts it on the Text component, logging it as
 * well.
 */
#include "tools/panels/StagePropertyUI.h"

#include "engine/ui/graphics/Text.h"
#include "foundation/tables/StageTables.h"

namespace Kovra::Debug::DebugStageLoad {

void StagePropertyUI::Describe(Fields& fields) {
    fields("_propertyUI", _propertyUI);
}

void StagePropertyUI::UpdateUI(const StageDatas* datas, const std::string& area_id, int stageNum) {
    _propertyUI->Value = PramToText(datas, area_id, stageNum);
    Log::Info("Stage Property::{}", _propertyUI->Value);
}

std::string StagePropertyUI::PramToText(const StageDatas* datas, const std::string& area_id,
                                        int stageNum) {
    // The checks run in this order because FindItem() is called through `datas`; each failure
    // comes back as text, so the label shows it in place of a stage.
    if (!datas) return "次のデータが読み込めませんでした.\nタイトルに戻ります.";
    const StageDataItem* stage = datas->FindItem(area_id, stageNum);
    if (!stage) return "次のデータが読み込めませんでした.タイトルに戻ります.";
    return fmt::format("ステージ数 \n{}/{}\n\n説明 \n{}", stage->GetNum(),
                       datas->GetStageMax(area_id), stage->Params.description);
}

}  // namespace Kovra::Debug::DebugStageLoad
