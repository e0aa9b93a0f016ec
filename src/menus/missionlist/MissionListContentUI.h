#pragma once

#include "menus/missionlist/MissionCard.h"
#include "menus/missions/MissionIllustration.h"

namespace Kovra {

/// One row of the mission list: its progress or its badge, and the way to its pop-ups.
class MissionListContentUI : public MissionCard {
public:
    void Describe(Fields& fields) override;

    void Initialize(const MissionDataItem& item, Ref<Canvas> popupCanvas);
    bool IsShowBonusButton() const { return FindMissionIllustration(DataItem.ID) != nullptr; }
    void OpenMissionDetielPopUp();
    void OpenMissionBonusPopUp();

private:
    void ShowProgress();
    void ShowAchieved();
    Ref<SceneObject> OpenPopUp(const std::shared_ptr<Template>& window) const;

    /// The button of the illustration.
    Ref<SceneObject> _showDitialPopupButtonObject;
    Ref<SceneObject> _newBadge;
    Ref<SceneObject> _cleareBadge;
    Ref<Text> _progressText;
    std::shared_ptr<Template> _missionDetialWindowTemplate;
    std::shared_ptr<Template> _missionBonusWindowTemplate;
    Ref<Canvas> _popupWindoeOwnerCanvas;
};

}  // namespace Kovra
