/*
 * Fills a card's widgets from one mission row and measures the mission against the save record.
 * `Present` stores the row in `DataItem`, which `CreateMission` and `Progress` read, so it has to
 * run before either of them.
 */
#include "menus/missionlist/MissionCard.h"

#include "engine/render/assets/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/LocalizeManager.h"
#include "foundation/application/Main.h"
#include "menus/missions/MissionFactory.h"

namespace Kovra {

void MissionCard::Describe(Fields& fields) {
    fields("_titleText", _titleText);
    fields("_iconImage", _iconImage);
    fields("_progressGauge", _progressGauge);
}

std::string MissionCard::Word(const std::string& id) {
    return Main::Instance()->LocalizeManager->GetWord(id);
}

void MissionCard::Present(const MissionDataItem& item) {
    DataItem = item;
    _titleText->Value = Word(item.Params.Title);
    // The icon and the gauge are optional, but every card needs a title text.
    if (_iconImage) _iconImage->Sprite = Resources::Load<Sprite>(item.Params.IconFilePath);
    if (_progressGauge) _progressGauge->FillAmount = Progress();
}

std::unique_ptr<IMission> MissionCard::CreateMission() const {
    return Main::Instance()->MissionFactory->CreateMission(DataItem);
}

float MissionCard::Progress() const {
    // The raw ratio can pass 1: 25 of 20 gives 1.25, shown as a full bar.
    const float progress = CreateMission()->GetProgress(*Main::Instance()->UserData);
    return std::isnan(progress) ? 0 : Clamp01(progress);  // a goal of 0 gives no number
}

}  // namespace Kovra
