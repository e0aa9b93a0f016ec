#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

class IMission;
struct UserData;

/// The banner of one achieved mission. It hides itself when its animation has run out.
class MissionSuccessUI : public Component {
public:
    static constexpr float NORMALIZED_TIME_MAX = 1;

    bool IsPlay = false;

    void Describe(Fields& fields) override;

    /// Without a sprite the picture's frame is hidden. Without an animator this and `Stop` do
    /// nothing.
    void Play(std::shared_ptr<Sprite> missionSprite, std::string missionTitle,
              std::string_view stateName, int layerIndex, float normalizedTime);
    void Stop();
    /// The normalised time of the current state.
    float GetLength(int layerIndex) const;
    /// Whether the current state is one after which the banner may stop.
    bool IsStopCheck(int layerIndex) const;

protected:
    void Update() override;

private:
    void SetShown(bool isShown);

    Ref<SceneObject> _missionImageFrame;
    Ref<Image> _missionImage;
    Ref<Text> _missionTitle;
    /// Empty for any state.
    std::vector<std::string> _stopCheckStateName;
    Ref<Animator> _animator;
};

/// Presents the achieved missions one after another on one banner.
class MissionSuccessUIController : public Component {
public:
    using MissionList = std::vector<std::shared_ptr<IMission>>;

    /// False while a presentation runs.
    bool IsFinish = true;

    void Describe(Fields& fields) override;

    /// The save record must outlive the routine.
    Routine ShowMissionResultUI(const UserData& userData, MissionList missoinList);

private:
    /// False, with a warning, for a mission that the tables lack: it has nothing to show.
    bool Present(const IMission& mission);

    Ref<MissionSuccessUI> _missionSuccessUI;
};

}  // namespace Kovra
