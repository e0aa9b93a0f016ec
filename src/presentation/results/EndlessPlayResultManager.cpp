/*
 * Runs the endless result as one routine: counters, screenshot, missions, then a wait for the
 * close button. `ShowResultUI` advances through flags that other parts set, and `StepClockUntil`
 * polls them while it drives the counters' clock. `OnCloseButton` starts `Close`, which sets
 * `IsFinishResult` and so lets the routine return.
 */
#include "presentation/results/EndlessPlayResultManager.h"

#include "engine/core/Fields.h"
#include "engine/services/share/ShareSheet.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/screen/ScreenCapture.h"
#include "foundation/storage/LocalStorage.h"
#include "menus/social/ReviewRequest.h"
#include "menus/social/ShareText.h"
#include "presentation/results/ResultUIController.h"

namespace Kovra {

namespace {

// The pauses of the sequence, in seconds.
constexpr float BeforeCapture = 0.1f;
constexpr float BeforeCounters = 0.3f;
constexpr float AfterCounters = 1;
constexpr float BeforeSecondPanel = 0.2f;

}  // namespace

void EndlessPlayResultManager::Describe(Fields& fields) {
    fields("_resultUIController", _resultUIController);
    fields("_screenCapture", _screenCapture);
    fields("_missionSuccessUIController", MissionSuccessUIController);
    fields("_screenImage", ScreenImage);
    fields("_darkBackGound", DarkBackGound);
    fields("_defaultUIPanel", DefualtUIPanel);
    fields("_secondUIPanel", SecondUIPanel);
    fields("_closeButton", _closeButton);
    fields.Method("OnCloseButton", this, &EndlessPlayResultManager::OnCloseButton);
    fields.Method("OnContribute", this, &EndlessPlayResultManager::OnContribute);
}

void EndlessPlayResultManager::ActiveDefaultUI(bool active) {
    if (DefualtUIPanel) DefualtUIPanel->SetActive(active);
}

Routine EndlessPlayResultManager::ScreenCapture() {
    co_await WaitForSeconds{BeforeCapture};
    // Stays false unless the file gets written, so `OnContribute` won't attach a picture from an
    // earlier result.
    _hasPicture = false;
    try {
        co_await _screenCapture->OnCaptureWithWriteFile(
            LocalStorage::GetFilePath(CAPTURE_IAMGE_NAME));
        _hasPicture = true;
    } catch (const std::exception& failure) {
        Log::Warning("The result goes on without its picture: {}", failure.what());
    }
    ScreenImage->Sprite = _screenCapture->CreateSprite();
}

Routine EndlessPlayResultManager::ShowResultUI(
    const UserData& userData, Kovra::MissionSuccessUIController::MissionList missoinList,
    std::shared_ptr<BaseResultData> resultData) {
    _timer = Timer();
    // Reset before the first wait, so that flags left from an earlier result can't end this one.
    IsAllUIClose = IsFinishResult = false;
    ActiveDefaultUI(true);
    co_await WaitForSeconds{BeforeCounters};
    co_await NextFrame{};

    // Stored before the counters become active; from here on `CurrentResult::OfEndless` finds the
    // record.
    _resultData = std::move(resultData);
    _resultUIController->Object().SetActive(true);
    _resultUIController->AnimationStart(_timer);
    co_await StepClockUntil(_resultUIController->IsEnd);
    co_await WaitForSeconds{AfterCounters};
    // Taken while the counters show their final values and before the second panel and the dark
    // background are switched on by this routine.
    co_await ScreenCapture();
    co_await WaitForSeconds{BeforeSecondPanel};

    SecondUIPanel->SetActive(true);
    DarkBackGound->SetActive(true);
    co_await MissionSuccessUIController->ShowMissionResultUI(userData, std::move(missoinList));
    IsAllUIClose = true;
    if (_closeButton) _closeButton->SetActive(true);
    co_await StepClockUntil(IsFinishResult);
}

// The flag is held by reference and read again on each frame, so it has to outlive the routine.
// `_timer` moves only in here, and stands still during the pauses between the steps.
Routine EndlessPlayResultManager::StepClockUntil(const bool& isDone) {
    while (!isDone) {
        _timer.Update();
        co_await NextFrame{};
    }
}

// Presses are ignored until the counters, the missions and the sequence are all done. The stored
// routine keeps a second press from starting another close.
void EndlessPlayResultManager::OnCloseButton(bool guiClose) {
    const bool isAllShown =
        _resultUIController->IsEnd && MissionSuccessUIController->IsFinish && IsAllUIClose;
    if (isAllShown && !_closeRoutine) _closeRoutine = StartRoutine(Close(guiClose));
}

Routine EndlessPlayResultManager::Close(bool guiClose) {
    // Waits for the review prompt to end if there is one, and otherwise for a single frame.
    if (std::optional<Routine> prompt = ReviewRequest::Instance()->TryRequest()) {
        co_await std::move(*prompt);
    } else {
        co_await NextFrame{};
    }
    IsFinishResult = true;
    // True leaves the default panel showing, and false hides it.
    ActiveDefaultUI(guiClose);
}

void EndlessPlayResultManager::OnContribute() {
    if (!_resultData) return;
    // Without a picture the path is empty, and the text is shared alone with its link.
    const auto picture =
        _hasPicture ? LocalStorage::GetFilePath(CAPTURE_IAMGE_NAME) : std::filesystem::path();
    ShareSheet::Get().Open(ShareText(CONTRIBUTE_TEXT), CONTRIBUTE_URL_TEXT, picture);
}

}  // namespace Kovra
