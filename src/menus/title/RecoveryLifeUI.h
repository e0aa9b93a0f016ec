#pragma once

#include "engine/core/Component.h"
#include "engine/services/adverts/VideoNetwork.h"

namespace Kovra {

class VideoNetVideoADS;

/// Lets buttons trade a finished video for a life, and closes the window that made the offer.
class RecoveryLifeUI : public Component {
public:
    static constexpr int RECOVER_LIFE_COUNT = 1;

    void Describe(Fields& fields) override;

    /// Both do nothing while the lives are full.
    void ShowADS() { ShowADSWithActiveControl(nullptr); }
    /// The target is hidden once the video has been finished or skipped.
    void ShowADSWithActiveControl(Ref<SceneObject> activeControlTarget);
    void ActiveControl(bool active);
    void CallBack(ShowResult result);

private:
    Ref<VideoNetVideoADS> _videoADS;
    Ref<SceneObject> _activeControlObject;
};

/// A button that trades a finished video for a life. Once pressed, it stays off until the number
/// of lives changes.
class SelfRecoveryLifeButtonUI : public Component {
public:
    static constexpr int RECOVER_LIFE_COUNT = 1;

    void Describe(Fields& fields) override;

    void ShowADS();
    void CallBack(ShowResult result);

protected:
    void Start() override;
    void Update() override;

private:
    void FollowLives();

    Ref<Button> _button;
    Ref<VideoNetVideoADS> _videoADS;
    int _prevUserLife = 0;
    bool _isShowingADS = false;
};

}  // namespace Kovra
