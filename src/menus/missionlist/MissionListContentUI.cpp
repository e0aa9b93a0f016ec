/*
 * Shows one mission as a row, either with a percentage or with a badge, and opens the mission's
 * pop-ups. `Initialize` stores the canvas and the row's data, then picks the state from the
 * current statistics. The two open methods, bound by name in `Describe`, later use that same
 * canvas and data, so they need `Initialize` to have run.
 */
#include "menus/missionlist/MissionListContentUI.h"

#include "engine/core/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "menus/missionlist/MissionPopUps.h"
#include "menus/missions/IMission.h"

namespace Kovra {

void MissionListContentUI::Describe(Fields& fields) {
    MissionCard::Describe(fields);
    fields("_showDitialPopupButtonObject", _showDitialPopupButtonObject);
    fields("_newBadge", _newBadge);
    fields("_cleareBadge", _cleareBadge);
    fields("_progressText", _progressText);
    fields("_missionDetialWindowTemplate", _missionDetialWindowTemplate);
    fields("_missionBonusWindowTemplate", _missionBonusWindowTemplate);
    fields.Method("OpenMissionDetielPopUp", this, &MissionListContentUI::OpenMissionDetielPopUp);
    fields.Method("OpenMissionBonusPopUp", this, &MissionListContentUI::OpenMissionBonusPopUp);
}

void MissionListContentUI::Initialize(const MissionDataItem& item, Ref<Canvas> popupCanvas) {
    _popupWindoeOwnerCanvas = popupCanvas;
    // Comes before `CreateMission`, which builds the mission from the `DataItem` stored here.
    Present(item);

    const UserData& user = *Main::Instance()->UserData;
    const std::unique_ptr<IMission> mission = CreateMission();
    mission->DumpMisisonInfo(user);
    if (mission->IsSuccess(user)) {
        ShowAchieved();
    } else {
        ShowProgress();
    }
}

void MissionListContentUI::ShowProgress() {
    _progressText->SetEnabled(true);
    // The cast cuts the fraction off, so 199 of 200 shows "99%" and an unfinished mission isn't
    // rounded up to 100.
    _progressText->Value = fmt::format("{}%", static_cast<int>(Progress() * 100));
    _showDitialPopupButtonObject->SetActive(false);
}

void MissionListContentUI::ShowAchieved() {
    _progressText->SetEnabled(false);
    _cleareBadge->SetActive(true);
    // The goal is met by the statistics, but the save record may not have the success flag yet.
    // Until it does, the row shows the badge alone and leaves the button as the template has it.
    if (!Main::Instance()->UserData->GetMissionSuccessFlagData(DataItem.ID)) return;

    const bool hasBonus = IsShowBonusButton();
    _showDitialPopupButtonObject->SetActive(hasBonus);
    // The button and the "100%" exclude each other: the text appears only for a mission without an
    // illustration.
    if (hasBonus) return;
    _progressText->SetEnabled(true);
    _progressText->Value = "100%";
}

void MissionListContentUI::OpenMissionDetielPopUp() {
    OpenPopUp(_missionDetialWindowTemplate)->GetComponent<MissionDetialUI>()->Initialize(DataItem);
}

void MissionListContentUI::OpenMissionBonusPopUp() {
    OpenPopUp(_missionBonusWindowTemplate)->GetComponent<MissionBonusUI>()->Initialize(DataItem);
}

// Makes a new window under the canvas on each call and activates it before the caller fills it
// through its component.
Ref<SceneObject> MissionListContentUI::OpenPopUp(const std::shared_ptr<Template>& window) const {
    const Ref<SceneObject> popUp = Instantiate(window, &_popupWindoeOwnerCanvas->Object());
    popUp->SetActive(true);
    return popUp;
}

}  // namespace Kovra
