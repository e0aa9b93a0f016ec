#include "foundation/time/LifeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Settings.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "foundation/scenes/MenuScene.h"
#include "foundation/tables/EndlessTables.h"
#include "menus/core/MenuData.h"
#include "menus/core/MenuDataManager.h"

namespace Kovra {

const StandAloneParam& LifeManager::SettingsOfCurrentMenu() {
    BaseMenuData* data = Main::Instance()->CurrentMenuScene()->MenuDataManager->MenuData();
    const auto* title = dynamic_cast<StandAloneTitleData*>(data);
    if (!title) throw Error("Lives are managed only on the stand-alone title");
    return SettingsIn(title->StandAloneDataManager);
}

const StandAloneParam& LifeManager::SettingsIn(const StandAloneDataManager& table) {
    const StandAloneParam* settings = table.GetParam();
    if (!settings) throw Error("{} has no row \"0\"", StandAloneDataManager::StandAloneFilePath);
    return *settings;
}

LifeManager::LifeManager() : LifeManager(SettingsOfCurrentMenu()) {}

LifeManager::LifeManager(const StandAloneParam& settings)
    : _maxLife(settings.max_life), _recoverLifeInterval(settings.wait_time) {
    if (_recoverLifeInterval <= 0) throw Error("The life settings need a wait_time above 0");
    for (const char* address : {"HTTPS_URL", "HTTP_URL"}) {
        _timeGetter.AddTimeSource(
            std::make_unique<UrlTimeSource>(Settings::Find(address).value_or(""), TIME_OUT_SPAN));
    }
    _timeGetter.AddTimeSource(std::make_unique<LocalTimeSource>());
}

void LifeManager::Update() {
    _currentTime += Time::DeltaTime();

    const auto sinceQuery = WallClock::Present() - _timeGetter.LasUpdateCheckDateTime();
    // A clock set back behind the last query, as when it is put right, would otherwise hold the
    // next one back until it has caught up, and a pause of the app would go uncorrected so long.
    const bool isDue = sinceQuery >= std::chrono::seconds(CONNECT_SPAN) || sinceQuery.count() < 0;
    if (isDue && !IsUpdateingCurrentTime()) {
        Main::Instance()->CurrentScene->StartRoutine(UpdateCurrentTime());
    }

    FollowCurrentTime();
}

Routine LifeManager::UpdateCurrentTime() {
    co_await _timeGetter.UpdateTime();
    _currentTime = _timeGetter.NowTime();
    // Here too, as a clock that ran ahead may be put right while the game runs.
    for (const std::string& note :
         Main::Instance()->UserData->HoldInRange(_currentTime, _recoverLifeInterval)) {
        Log::Warning("{}: {}", Main::UserDataFileName, note);
    }
    // In the same frame, so that no start spends a life from the count of before and no countdown
    // shows the time of before.
    FollowCurrentTime();
}

void LifeManager::FollowCurrentTime() {
    if (!IsInitialized()) return;
    CalcLife();
    _recoverRemainTime = Main::Instance()->UserData->LastTime - _currentTime;
}

void LifeManager::CalcLife() const {
    if (!IsInitialized()) return;
    UserData& user = *Main::Instance()->UserData;
    if (_currentTime < user.LastTime || user.Life >= _maxLife) return;
    // Not counted one by one: a damaged record may be short of billions.
    const double due = std::floor((_currentTime - user.LastTime) / _recoverLifeInterval) + 1;
    const double gained = std::min(due, static_cast<double>(_maxLife) - user.Life);
    user.Life = static_cast<int>(user.Life + gained);
    user.LastTime += gained * _recoverLifeInterval;
}

std::string LifeManager::GetRemineTimeStr() const {
    // Only a table's wait can leave so long, which may lie beyond any integer.
    constexpr double LongestShown = 10'000 * 3600 - 1;
    const auto seconds =
        static_cast<std::int64_t>(std::min(std::abs(_recoverRemainTime), LongestShown));
    // Only a wait of an hour or more leaves hours, and they are shown then.
    if (seconds >= 3600) {
        return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    }
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace Kovra
