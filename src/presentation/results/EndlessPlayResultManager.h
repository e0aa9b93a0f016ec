#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "foundation/clocks/Timer.h"
#include "presentation/results/MissionSuccessUI.h"

namespace Kovra {

class ResultUIController;
class ScreenCapture;
struct BaseResultData;

/// The result of an endless game, shown over the play scene: the counters, a picture of them to
/// share, and a banner for each mission achieved.
class EndlessPlayResultManager : public Component {
public:
    static constexpr const char* CAPTURE_IAMGE_NAME = "result_capture.png";
    static constexpr const char* CONTRIBUTE_URL_TEXT = "";
    /// The setting that holds the share text.
    static constexpr const char* CONTRIBUTE_TEXT = "ResultShareText";

    Ref<Kovra::MissionSuccessUIController> MissionSuccessUIController;
    Ref<Image> ScreenImage;
    /// The first panel holds the counters. The second comes later, over the dark background.
    Ref<SceneObject> DefualtUIPanel;
    Ref<SceneObject> DarkBackGound;
    Ref<SceneObject> SecondUIPanel;

    /// All of the sequence has been shown.
    bool IsAllUIClose = false;
    /// The player has closed the result.
    bool IsFinishResult = false;

    void Describe(Fields& fields) override;

    /// Null until the sequence has reached its counters.
    const BaseResultData* ResultData() const { return _resultData.get(); }

    /// Takes the picture that is shown and shared. A failure is logged, and costs only the picture.
    Routine ScreenCapture();
    /// Ends when the player has closed the result. The save record must outlive it.
    Routine ShowResultUI(const UserData& userData,
                         Kovra::MissionSuccessUIController::MissionList missoinList,
                         std::shared_ptr<BaseResultData> resultData);

    /// Ignored until all has been shown. With `guiClose` the first panel stays on the screen.
    void OnCloseButton(bool guiClose);
    void OnContribute();
    void ActiveDefaultUI(bool active);

protected:
    void Start() override { ActiveDefaultUI(false); }

private:
    Routine StepClockUntil(const bool& isDone);
    Routine Close(bool guiClose);

    Ref<ResultUIController> _resultUIController;
    Ref<Kovra::ScreenCapture> _screenCapture;
    /// Optional; it appears once pressing it does something.
    Ref<SceneObject> _closeButton;

    std::shared_ptr<BaseResultData> _resultData;
    Timer _timer;
    Ref<RunningRoutine> _closeRoutine;
    /// The file holds the last capture, and not that of an earlier game.
    bool _hasPicture = false;
};

}  // namespace Kovra
