#pragma once

#include "menus/missionlist/MissionCard.h"

namespace Kovra {

/// The pop-up that describes a mission and says how far it has come.
class MissionDetialUI : public MissionCard {
public:
    void Describe(Fields& fields) override;

    void Initialize(const MissionDataItem& item);
    /// Destroys this component alone; the close button hides the window.
    void SelfDestroy() { Destroy(this); }

private:
    MissionModeType _missionModeType = MissionModeType::EndlessPlay;
    Ref<Text> _contentText;
    Ref<Text> _progressText;
};

/// The pop-up that shows the illustration which a mission has unlocked, and shares it.
class MissionBonusUI : public MissionCard {
public:
    // The share takes its file name from the picture and its text from the settings instead.
    static constexpr std::string_view SAVE_BOUNS_FILE_NAME = "result_capture.png";
    static constexpr std::string_view CONTRIBUTE_URL_TEXT{};
    static constexpr std::string_view CONTRIBUTE_TEXT =
        "#Kovra #パズルアクション\n#KovraPatchTheSky";

    void Describe(Fields& fields) override;

    void Initialize(const MissionDataItem& item);
    /// Writes the picture into the data folder and opens the share sheet with the setting
    /// "MissionShareText". When the picture can't be written, the text is shared alone.
    void Share();

private:
    MissionModeType _missionModeType = MissionModeType::EndlessPlay;
    Ref<Image> _bonusImage;
};

}  // namespace Kovra
