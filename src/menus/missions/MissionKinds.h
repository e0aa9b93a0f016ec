/*
 * Defines the kinds of missions as combinations of a statistic, a goal and a format. `GoalMission`
 * does the judging through three virtual methods, and `CounterMission` supplies the statistic from
 * a member pointer, so most kinds need only name their counter. The statistics come from the save
 * record passed to each call, while the goals come from the row's parameters, which `Inialize`
 * must have set.
 */
#pragma once

#include "foundation/records/UserData.h"
#include "menus/missions/BaseMission.h"

namespace Kovra {

/// A mission that succeeds once a statistic has reached its goal.
class GoalMission : public BaseMission {
public:
    std::string GetCheckTargetValue(const UserData& userData) const override;
    bool IsSuccess(const UserData& userData) const override;
    float GetProgress(const UserData& userData) const override;
    std::string GetProgressString(const UserData& userData) const override;

protected:
    virtual int Statistic(const UserData& userData) const = 0;
    // The first parameter is the goal unless a class overrides this, as `PerfectSquareMission`
    // does.
    virtual int Goal() const { return _param1; }
    // Applied to the value and to the goal alike, so one override changes both halves of "15 /
    // 20".
    virtual std::string Format(int value) const { return std::to_string(value); }
};

/// A goal in seconds, shown as a time span. A negative one is never reached.
class TimeGoalMission : public GoalMission {
public:
    int Time() const { return _param1; }
    // Adds the test for a negative goal to the base's comparison; a goal of 0 is met from the
    // start.
    bool IsSuccess(const UserData& userData) const override;

protected:
    std::string Format(int seconds) const override;
};

/// A goal on one counter of endless play.
template <auto Counter, class Base = GoalMission>
class CounterMission : public Base {
protected:
    // `Counter` is a pointer to a member, fixed at compile time, so each counter makes a class of
    // its own. `Base` decides how the value is judged and shown.
    int Statistic(const UserData& userData) const override {
        return userData.EndlessModePlayData.*Counter;
    }
};

// `Combo` reads the same parameter as `Goal`, as do the named getters of the structs below.
struct ComboMission : CounterMission<&GamePlayData::MaxCombo> {
    int Combo() const { return _param1; }
};

struct ChainMission : CounterMission<&GamePlayData::MaxChain> {
    int Chain() const { return _param1; }
};

struct SumChainMission : CounterMission<&GamePlayData::SumChain> {
    int Chain() const { return _param1; }
};

struct SumScoreMission : CounterMission<&GamePlayData::SumScore> {
    int Score() const { return _param1; }
};

struct HighScoreMission : CounterMission<&GamePlayData::HighScore> {
    int HighScore() const { return _param1; }
};

struct PlayCountMission : CounterMission<&GamePlayData::PlayCount> {
    int Count() const { return _param1; }
};

struct LevelMission : CounterMission<&EndlessModePlayData::MaxLevel> {
    int Level() const { return _param1; }
};

struct OneComboHighScore : CounterMission<&GamePlayData::OneComboHighScore> {
    int Score() const { return _param1; }
};

struct ComboFinishCount : CounterMission<&GamePlayData::MaxCombo> {
    int Count() const { return _param1; }
};

struct SumComboFinishCount : CounterMission<&GamePlayData::SumComboFinishCount> {
    int Count() const { return _param1; }
};

struct GameContinueCount : CounterMission<&GamePlayData::GameContinueCount> {
    int Count() const { return _param1; }
};

struct NotGameContinueCount : CounterMission<&GamePlayData::NotGameContinueCount> {
    int Count() const { return _param1; }
};

struct DeleteHoleMission : CounterMission<&GamePlayData::DeleteHoleCount> {
    int Count() const { return _param1; }
};

// Takes `TimeGoalMission` as its base, so the value and the goal appear as clock text.
struct PlayTimeMission : CounterMission<&GamePlayData::MaxPlayTime, TimeGoalMission> {};

struct SumPlayTimeMission : CounterMission<&GamePlayData::SumPlayTime, TimeGoalMission> {};

/// Make `Count` perfect squares with sides of `Width` cells.
class PerfectSquareMission : public GoalMission {
public:
    // Here the first parameter selects the counter instead of being the goal: 4 and 10 ask for ten
    // squares of 4x4.
    int Width() const { return _param1; }
    int Count() const { return _param2; }

protected:
    int Statistic(const UserData& userData) const override;
    // Without this override the side length would be taken for the goal.
    int Goal() const override { return Count(); }
};

/// Achieve `Count` other missions.
class UnlockCountMission : public GoalMission {
public:
    int Count() const { return _param1; }

protected:
    // Counts endless-play missions only; those of other modes don't add to it.
    int Statistic(const UserData& userData) const override;
};

}  // namespace Kovra
