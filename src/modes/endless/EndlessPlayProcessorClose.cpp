#include <algorithm>
#include <utility>

#include "actors/status/ActorStatus.h"
#include "board/game/EndlessPlayGameData.h"
#include "board/records/ResultData.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "menus/missions/IMission.h"
#include "modes/endless/EndlessPlayProcessor.h"
#include "presentation/effects/OzonRangeBlick.h"
#include "presentation/results/ContinueUIController.h"
#include "presentation/results/EndlessPlayResultManager.h"

namespace Kovra {

namespace {

constexpr float PauseBeforeResult = 0.5f;

/// Stops at the largest number, which a save file may hold already.
void AddTo(int& record, int value) {
    record = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{record} + value, std::numeric_limits<int>::max()));
}

void KeepBest(int& record, int value) {
    record = std::max(record, value);
}

}  // namespace

Routine EndlessPlayProcessor::ProcessClose() {
    using enum ProgressEffectType;
    co_await FreezeGame();
    if (!IsGameOver()) co_return co_await CloseRetiredGame();

    _isLostGameUnrecorded = true;
    if (_endlessPlayResultManager) co_await _endlessPlayResultManager->ScreenCapture();
    const ProgressEffectType cause = IsStailmate() ? Stailmate : GameFailed;
    co_await PlayGameProcessEffect(cause, false);
    if (CanContinue()) co_await OfferContinue();
    if (IsContinue()) {
        _isLostGameUnrecorded = false;
        // A save while the offer was open holds the game as lost, which it no longer is.
        if (std::exchange(_isLostGameSaved, false)) Main::Instance()->SaveUserData();
        co_await ResumeGame();
    } else {
        co_await CloseLostGame();
    }
}

Routine EndlessPlayProcessor::FreezeGame() {
    if (Clock().IsStop()) {
        // Nothing steps the clock during the close, and the result's numbers count by its last
        // step, which a pause has left at 0.
        Clock().Play();
        Clock().SetDeltaTime(Clock().DeltaTimeNonStop());
        co_await NextFrame{};
    }
    Clock().Stop(GameTimer::TimerStopType::Direction);
    CancelTouches();
    RaiseSequence(SequenceEventType::EarlyEnd);
}

Routine EndlessPlayProcessor::CloseRetiredGame() {
    if (!IsAbort()) co_return;
    co_await PlayGameProcessEffect(ProgressEffectType::GameFailed, false);
    co_await PlayGameProcessEffect(ProgressEffectType::GameOver, false);
    RaiseSequence(SequenceEventType::End);
    co_await WaitForEnding();
}

Routine EndlessPlayProcessor::OfferContinue() {
    RaiseSequence(SequenceEventType::Continue);
    _continuePopUpWindow->Object().SetActive(true);
    do {
        co_await NextFrame{};
    } while (_continuePopUpWindow->Object().IsActiveSelf());
}

Routine EndlessPlayProcessor::ResumeGame() {
    RaiseSequence(SequenceEventType::PreDoContinue);
    if (_ozonRangeBlick) _ozonRangeBlick->Object().SetActive(false);
    co_await PlayGameProcessEffect(ProgressEffectType::Continue, false);
    GameContinue();
    RaiseSequence(SequenceEventType::DoContinue);
    if (_ozonRangeBlick) _ozonRangeBlick->Object().SetActive(true);
    Clock().Play();
}

void EndlessPlayProcessor::GameContinue() {
    Continue();
    Game().ReduceGameOverOzonCount(GameContinueReduseCount);
    // A lower line is no help on a board that would lose again at once.
    const bool isStuck = !Status().IsInCombo() && !ExistPutTetriminoFromAllHolder();
    if (isStuck || Board().OzonCount() <= Game().GetGameOverOzonCount()) AllEraseBoard();
}

Routine EndlessPlayProcessor::CloseLostGame() {
    co_await PlayGameProcessEffect(ProgressEffectType::GameOver, false);
    RecordLostGame(Game().PlayerData());
    _isLostGameUnrecorded = false;
    // Written now as well, so that a player who leaves during the result keeps the game.
    Main::Instance()->SaveUserData();
    RaiseSequence(SequenceEventType::End);
    RaiseSequence(SequenceEventType::ExtraStart);

    const auto result = CreateResultData();
    co_await WaitForSeconds{PauseBeforeResult};
    if (_endlessPlayResultManager) {
        co_await _endlessPlayResultManager->ShowResultUI(Game().PlayerData(), Game().MissionList,
                                                         result);
    }
    RaiseSequence(SequenceEventType::ExtraEnd);
    HandOverResult<EndlessPlayResultData>(SceneType::EndlessPlay, result);
    co_await WaitForEnding();
    Main::Instance()->SaveUserData();
}

std::shared_ptr<BaseResultData> EndlessPlayProcessor::CreateResultData() {
    auto result = std::make_shared<EndlessPlayResultData>();
    result->SumScore = Status().Score();
    result->HighScore = Status().HighScore();
    result->Time = Clock().NowTime();
    return result;
}

void EndlessPlayProcessor::OnApplicationPause(bool isPaused) {
    if (isPaused) SaveUnrecordedGame();
}

void EndlessPlayProcessor::OnApplicationQuit() {
    SaveUnrecordedGame();
}

/// The application may be left at the continue offer, which waits for as long as the player likes,
/// and a phone may end a process in the background without a word. So a lost game that the record
/// doesn't hold yet is saved as it would stand if the offer were declined now. The record in
/// memory waits for the close, which counts the game once, declined or continued.
void EndlessPlayProcessor::SaveUnrecordedGame() {
    if (!_isLostGameUnrecorded || IsContinue()) return;
    UserData record = Game().PlayerData();
    RecordLostGame(record);
    Main::Instance()->SaveUserData(record);
    _isLostGameSaved = true;
}

void EndlessPlayProcessor::RecordLostGame(UserData& record) const {
    UpdateUserData(record.EndlessModePlayData);
    JudgeMissions(record);
}

void EndlessPlayProcessor::UpdateUserData(EndlessModePlayData& record) const {
    const ActorStatus& status = Status();
    const ActorStatus::PerfectSquareuCountParam& squares = *status.PerfectSquareuCount;
    const int seconds = static_cast<int>(Clock().NowTime());

    AddTo(record.PlayCount, 1);
    record.SumScore = std::min(SumScores(record.SumScore, status.Score()), ActorStatus::MaxScore);
    AddTo(record.SumPlayTime, seconds);
    AddTo(record.SumComboFinishCount, status.SumComboFinishCount);
    AddTo(record.SumChain, status.SumChainCount);
    AddTo(record.Create3x3SquareCount, squares.x3);
    AddTo(record.Create4x4SquareCount, squares.x4);
    AddTo(record.Create5x5SquareCount, squares.x5);
    AddTo(record.Create6x6SquareCount, squares.x6);
    AddTo(record.GameContinueCount, ContinuetCount);
    if (ContinuetCount <= 0) AddTo(record.NotGameContinueCount, 1);

    KeepBest(record.MaxPlayTime, seconds);
    KeepBest(record.HighScore, status.HighScore());
    KeepBest(record.MaxCombo, status.MaxComboCount);
    KeepBest(record.MaxChain, status.MaxChainCount);
    KeepBest(record.MaxLevel, Game().StageLevel);
    KeepBest(record.OneComboHighScore, status.OneComboHighScore);
    KeepBest(record.DeleteHoleCount, status.DeleteHoleCount);
}

void EndlessPlayProcessor::JudgeMissions(UserData& record) const {
    // The second pass is for the missions that count other missions.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& mission : Game().MissionList) {
            if (mission->IsSuccess(record))
                record.SetSuccessMission(MissionModeType::EndlessPlay, mission->ID());
        }
    }
}

}  // namespace Kovra
