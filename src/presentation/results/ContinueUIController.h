#pragma once

#include "engine/core/Component.h"
#include "engine/services/adverts/VideoNetwork.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

class VideoNetVideoADS;

/// The window that offers to continue a lost endless game for a video watched to its end. The
/// game's close shows it, and waits until it has hidden itself.
class ContinueUIController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ignored while a video is on its way.
    void OnContinue();
    void OnClose() { Object().SetActive(false); }
    /// A video that failed or was skipped leaves the window open.
    void CallBack(ShowResult result);

    Ref<Text> PlayTimeText() const { return _playTimeText; }
    Ref<Text> ScoreText() const { return _scoreText; }
    PlayerType UserType() const { return _playerType; }

protected:
    void Start() override;

private:
    Ref<Text> _playTimeText;
    Ref<Text> _scoreText;
    PlayerType _playerType = PlayerType::Unknown;
    Ref<VideoNetVideoADS> _adWindow;
    bool _isShowingADS = false;
};

}  // namespace Kovra
