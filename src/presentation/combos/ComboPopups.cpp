/*
 * Keeps pop-ups over the groups that PlayState lists for a side. Each frame the manager compares
 * those groups with the pool and, for one without a pop-up, takes a free controller or creates
 * one, then calls Init() and Play(). From there the controller looks its group up by ID, moves
 * with it and decides whether the combo parts show, until the group is gone or the game has
 * finished. The forecast, the clock and the count each poll PlayState on their own.
 */
#include "presentation/combos/ComboPopups.h"

#include "actors/status/ActorStatus.h"
#include "board/game/CurrentGame.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/clocks/GameTimer.h"
#include "foundation/scenes/GamePlayScene.h"
#include "presentation/gauges/GaugeGuideIconUI.h"
#include "presentation/gauges/RepetitionRateGaugeUI.h"
#include "presentation/screen/MainImageDisplayCanvas.h"
#include "presentation/status/PlayState.h"

namespace Kovra {
namespace {

// The manager, the controller and the forecast must search the same set of groups: a pop-up whose
// group the controller can't find there counts as ended.
constexpr auto PopUpGroups = PlayState::GroupType::WithReadyInSquare;
constexpr float PopUpDepth = -100;

}  // namespace

void ForecastScoreUI::Describe(Fields& fields) {
    NumberAnimationUI::Describe(fields);
    fields("_animator", _animator);
}

void ForecastScoreUI::Init(PlayerType playerType, GroupType groupType, int groupID) {
    _playerType = playerType;
    _tileGroup = groupType;
    _tileGroupID = groupID;
    if (_animator) {
        _animator->Object().SetActive(false);
        _animator->Object().SetActive(true);
    }
    // No match for a forecast of 0 either, so the first Update() after this fires the trigger even
    // then.
    _prevScore = -1;
    SetSourceNum(-1);
}

int ForecastScoreUI::TryGetForeCastScore() const {
    const TileGroupData* group = PlayState::FindGroup(_playerType, _tileGroup, _tileGroupID);
    return group ? group->ForecastScore : 0;
}

void ForecastScoreUI::Update() {
    SetSourceNum(TryGetForeCastScore());
    if (SourceNum() != _prevScore) {
        if (_animator) _animator->SetTrigger(TRIGGER);
        // Current and target both take the source value, so there is nothing to count through:
        // from 300 to 450 the number goes straight to 450, with one trigger.
        CurrentNum = TargetNum = _prevScore = SourceNum();
    }
    NumberAnimationUI::Update();
}

void ComboTimeGaugeUI::Describe(Fields& fields) {
    fields("UserType", UserType);
    fields("_gaugeUI", _gaugeUI);
    fields("_gudeIconUI", _gudeIconUI);
}

void ComboTimeGaugeUI::Update() {
    const ActorStatus* status = PlayState::Status(UserType);
    if (!status) return;
    // At 2.4 the gauge gets the full 2.4, while the icon index is cut down to 2.
    _gaugeUI->Rate = status->ComboTime;
    _gudeIconUI->IconIndex = static_cast<int>(status->ComboTime);
}

void ComboTimeNumberUI::Describe(Fields& fields) {
    fields("UserType", UserType);
    fields("_comboAnimation", _comboAnimation);
    fields("_uiNumber", _uiNumber);
}

void ComboTimeNumberUI::Update() {
    const ActorStatus* status = PlayState::Status(UserType);
    // Without the comparison the trigger would fire every frame.
    if (!status || status->ComboCount == _comboCount) return;
    _comboCount = status->ComboCount;
    _comboAnimation->SetTrigger(ANIMATION_TRIGGER);
    _uiNumber->Value = std::to_string(_comboCount);
}

void ComboTimeNumberUI::OnDisable() {
    const GameTimer* clock = CurrentGame::Clock();
    // Hidden while the clock plays, the count is forgotten, so even the same count bounces at the
    // next showing. With the clock stopped or absent it is kept, and returning to the same count
    // leaves text and animation alone.
    if (clock && clock->IsPlay()) _comboCount = 0;
}

void ComboUIController::Describe(Fields& fields) {
    fields("_timeGaugeUI", _timeGaugeUI);
    fields("_forecastScore", _forecastScore);
    fields("_comboCountUI", _comboCountUI);
}

void ComboUIController::Init(const TileGroupData& group) {
    ComboGroupID = group.ID;
    PositionUpdate(group, *Main::Instance()->CurrentGamePlayScene());
    _forecastScore->Init(_playerType, PopUpGroups, group.ID);
    _timeGaugeUI->UserType = _comboCountUI->UserType = _playerType;
}

void ComboUIController::PositionUpdate(const TileGroupData& group,
                                       const GamePlayScene& scene) const {
    Object().LocalPosition = scene.MainImageDisplayCanvas->ConvertGameWorldToCanvasWorldPosition(
        group.UIPosition, PopUpDepth);
}

void ComboUIController::Play() {
    CacheResourceBase::Play();
    _forecastScore->Object().SetActive(true);
    ShowCombo(false);
    // IsEnd() is true from here until FollowGroup() finds the group.
    _isAbort = _isExistComboGroup = false;
}

void ComboUIController::End() {
    // HasPopUp() no longer matches this pop-up, which frees it for another group.
    ComboGroupID = TileGroupDataManager::EmptyGroupID;
    _isAbort = _isExistComboGroup = false;
    ShowCombo(false);
    _forecastScore->Object().SetActive(false);
    CacheResourceBase::End();
}

void ComboUIController::Update() {
    // The lookup comes before the base update because IsEnd() depends on its result and would
    // otherwise still be true in the first frame after Play().
    if (const Ref<GamePlayScene> scene = Main::Instance()->CurrentGamePlayScene())
        FollowGroup(*scene);
    CacheResourceBase::Update();
}

void ComboUIController::FollowGroup(const GamePlayScene& scene) {
    // Once raised, the flag stays up until Play() or End() clears it, so a pop-up can't come back
    // to life halfway.
    _isAbort = _isAbort || PlayState::IsFinished();
    const ActorStatus* status = PlayState::Status(_playerType);
    if (_isAbort || !status) return;

    const TileGroupData* group = PlayState::FindGroup(_playerType, PopUpGroups, ComboGroupID);
    _isExistComboGroup = group != nullptr;
    if (!group) return;
    // With a count of 3, a group marked IsFirstComboGroup still shows its forecast alone.
    ShowCombo(status->ComboCount > 0 && !group->IsFirstComboGroup);
    PositionUpdate(*group, scene);
}

void ComboUIController::ShowCombo(bool isShown) const {
    _timeGaugeUI->Object().SetActive(isShown);
    _comboCountUI->Object().SetActive(isShown);
}

void ComboUIManager::Describe(Fields& fields) {
    CacheResourceManager::Describe(fields);
    fields("_playerType", _playerType);
}

void ComboUIManager::Update() {
    const TileGroupList* groups = PlayState::Groups(_playerType, PopUpGroups);
    // A pop-up opened after the finish would abort in its first update.
    if (!groups || PlayState::IsFinished() || !PlayState::Status(_playerType)) return;
    for (const auto& group : *groups) {
        if (!HasPopUp(group->ID)) Play(*group);
    }
}

bool ComboUIManager::HasPopUp(int groupID) const {
    return std::ranges::any_of(_pool, [&](const Ref<CacheResourceBase>& pooled) {
        const auto* popUp = dynamic_cast<ComboUIController*>(pooled.Get());
        return popUp && popUp->ComboGroupID == groupID;
    });
}

void ComboUIManager::Play(const TileGroupData& group) {
    Ref<CacheResourceBase> pooled;
    if (!TryGetCacheResource(pooled)) pooled = CreateResource();
    if (auto* popUp = dynamic_cast<ComboUIController*>(pooled.Get())) {
        // Init() stores the ID that HasPopUp() looks for, and Play() then clears the flags left
        // from the last use.
        popUp->Init(group);
        popUp->Play();
    }
}

}  // namespace Kovra
