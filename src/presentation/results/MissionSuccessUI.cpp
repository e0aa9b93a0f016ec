/*
 * Presents the achieved missions one at a time on a single shared banner. The controller's routine
 * filters the missions, has `Present` fill and start the banner, and then waits frame by frame on
 * `IsPlay`. The banner clears that flag from its own `Update` when its animation has run out,
 * which lets the routine go on to the next mission. `IsFinish` tells the owner when the whole list
 * is done.
 */
#include "presentation/results/MissionSuccessUI.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/LocalizeManager.h"
#include "foundation/application/Main.h"
#include "menus/missions/IMission.h"
#include "menus/missions/MissionDataManager.h"
#include "menus/missions/MissionIllustration.h"

namespace Kovra {

namespace {

constexpr float PauseBetweenBanners = 0.1f;

/// Null for a mission that unlocks none.
std::shared_ptr<Sprite> IllustrationOf(const std::string& missionID) {
    const UnlockIllustParam* picture = FindMissionIllustration(missionID);
    return picture ? Resources::TryLoad<Sprite>(picture->IllustrationPath) : nullptr;
}

}  // namespace

void MissionSuccessUI::Describe(Fields& fields) {
    fields("_missionImageFrame", _missionImageFrame);
    fields("_missionImage", _missionImage);
    fields("_missionTitle", _missionTitle);
    fields("_stopCheckStateName", _stopCheckStateName);
    fields("_animator", _animator);
    fields.Method("Stop", this, &MissionSuccessUI::Stop);
}

// Without an animator `IsPlay` stays false, so the controller's wait ends at once and the sequence
// moves on instead of hanging.
void MissionSuccessUI::Play(std::shared_ptr<Sprite> missionSprite, std::string missionTitle,
                            std::string_view stateName, int layerIndex, float normalizedTime) {
    if (!_animator) return;
    SetShown(true);
    // Test the sprite here, before the next statement moves it away and leaves the parameter null.
    _missionImageFrame->SetActive(missionSprite != nullptr);
    _missionImage->Sprite = std::move(missionSprite);
    _missionTitle->Value = std::move(missionTitle);
    _animator->Play(stateName, layerIndex, normalizedTime);
}

void MissionSuccessUI::Stop() {
    if (_animator) SetShown(false);
}

// Keeps the two objects and `IsPlay` in step, since the controller judges by the flag alone. It
// dereferences the animator, so callers check that first.
void MissionSuccessUI::SetShown(bool isShown) {
    Object().SetActive(isShown);
    _animator->Object().SetActive(isShown);
    IsPlay = isShown;
}

float MissionSuccessUI::GetLength(int layerIndex) const {
    return _animator->CurrentState(layerIndex).NormalizedTime;
}

// An empty list accepts the current state without looking at `Loop`, so even a looping state ends
// the banner after one pass. With names listed, a looping state does not count, whatever its name.
bool MissionSuccessUI::IsStopCheck(int layerIndex) const {
    if (_stopCheckStateName.empty()) return true;
    const AnimatorStateInfo state = _animator->CurrentState(layerIndex);
    return !state.Loop && std::ranges::count(_stopCheckStateName, state.Name) > 0;
}

void MissionSuccessUI::Update() {
    // `IsPlay` comes first because `Play` sets it only when there is an animator, and the two
    // other tests read that animator.
    if (IsPlay && GetLength(0) >= NORMALIZED_TIME_MAX && IsStopCheck(0)) Stop();
}

void MissionSuccessUIController::Describe(Fields& fields) {
    fields("_missionSuccessUI", _missionSuccessUI);
}

// The list is taken by value, so the missions stay alive across the suspensions.
Routine MissionSuccessUIController::ShowMissionResultUI(const UserData& userData,
                                                        MissionList missoinList) {
    IsFinish = false;
    co_await WaitForSeconds{PauseBetweenBanners};
    for (const auto& mission : missoinList) {
        // `Present` starts the banner, so it must come after the success test. A mission skipped
        // here costs no pause: with three missions of which the second is not achieved, the pauses
        // are one before the first banner and one after each of the two shown.
        if (!mission->IsSuccess(userData) || !Present(*mission)) continue;
        while (_missionSuccessUI->IsPlay) co_await NextFrame{};
        co_await WaitForSeconds{PauseBetweenBanners};
    }
    IsFinish = true;
}

bool MissionSuccessUIController::Present(const IMission& mission) {
    const Main& main = *Main::Instance();
    const MissionModeType mode = MissionDataManager::GetMissionModeFromID(mission.ID());
    const MissionDataItem* row = main.MissionDataManager->GetMissionItem(mode, mission.ID());
    if (!row) {
        Log::Warning("The mission tables have no row \"{}\", so it has no banner", mission.ID());
        return false;
    }
    // The banner is reused, so a call while it still plays would overwrite the mission on show.
    // The routine avoids this by waiting for `IsPlay` to fall first.
    _missionSuccessUI->Play(IllustrationOf(row->ID),
                            main.LocalizeManager->GetWord(row->Params.Title), "", 0, 0);
    return true;
}

}  // namespace Kovra
