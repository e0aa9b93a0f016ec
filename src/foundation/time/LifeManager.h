#pragma once

#include <string>

#include "foundation/time/TimeGetter.h"

namespace Kovra {

struct StandAloneParam;
class StandAloneDataManager;

/// Gives lives back as real time passes. It keeps the time running between queries of the time
/// sources, and changes the save record in memory only.
class LifeManager {
public:
    /// Seconds that one server may take to answer, and seconds between two queries.
    static constexpr int TIME_OUT_SPAN = 5;
    static constexpr int CONNECT_SPAN = 30;

    /// Throws unless the current menu is the stand-alone title.
    static const StandAloneParam& SettingsOfCurrentMenu();
    /// Throws for a table without the row of lives.
    static const StandAloneParam& SettingsIn(const StandAloneDataManager& table);

    /// Takes its settings from the current menu.
    LifeManager();
    explicit LifeManager(const StandAloneParam& settings);

    /// Once a frame. It starts later queries on the current scene's root, which the manager must
    /// therefore outlive.
    void Update();
    /// Ends with the lives that are due given back and the countdown worked out.
    Routine UpdateCurrentTime();
    /// Adds every life whose time has come.
    void CalcLife() const;

    /// Unix time; 0 until the first query ends.
    double CurrentTime() const { return _currentTime; }
    int MaxLife() const { return _maxLife; }
    bool IsInitialized() const { return _timeGetter.IsInitialized(); }
    bool IsUpdateingCurrentTime() const { return _timeGetter.IsUpdadingNowTime(); }

    /// Seconds until the next life, 0 until the time is known; and the same as "mm:ss", or as
    /// "h:mm:ss" from an hour.
    double RecoverRemainTime() const { return _recoverRemainTime; }
    std::string GetRemineTimeStr() const;

private:
    /// Gives back the lives that are due by the current time, and works out the countdown.
    void FollowCurrentTime();

    double _currentTime = 0;
    int _maxLife;
    float _recoverLifeInterval;
    TimeGetter _timeGetter;
    double _recoverRemainTime = 0;
};

}  // namespace Kovra
