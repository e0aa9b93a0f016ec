#include <limits>
#include <thread>

#include "engine/backend/null/NullPlatform.h"
#include "engine/services/network/Tcp.h"
#include "foundation/ApplicationTest.h"
#include "foundation/records/UserData.h"
#include "foundation/routines/TheadDispacther.h"
#include "foundation/scenes/MenuScene.h"
#include "foundation/tables/EndlessTables.h"
#include "foundation/time/LifeManager.h"
#include "menus/core/MenuDataManager.h"
#include "support/TimeZone.h"

namespace Kovra {
namespace {

using namespace std::chrono_literals;

/// Midnight UTC, as the device's clock gives it in any zone.
constexpr double DeviceTime = 20000 * 86400.0;

class TimeAndLives : public ApplicationTest {
protected:
    TimeAndLives() {
        WallClock::SetSource([this] { return Now; });
        Launch();
    }

    /// Runs frames until the routine ends. The server answers a request with `reply`, if any.
    void Run(Routine routine, std::optional<std::string> reply = {}) {
        bool isDone = false;
        TheadDispacther::Instance()->RegisterRoutione(std::move(routine), [&] { isDone = true; });
        std::unique_ptr<TcpConnection> client;
        while (!isDone) {
            Game->Step();
            if (!client) client = Server.Accept();
            if (client && reply && !client->Receive().empty())
                client->Send(*std::exchange(reply, {}));
            std::this_thread::sleep_for(1ms);
        }
    }

    double AskServerThenDevice(int timeOut, std::optional<std::string> reply) {
        TimeGetter getter;
        const std::string url = fmt::format("http://127.0.0.1:{}/cgi-bin/json", Server.Port());
        getter.AddTimeSource(std::make_unique<UrlTimeSource>(url, timeOut));
        getter.AddTimeSource(std::make_unique<LocalTimeSource>());
        Run(getter.UpdateTime(), std::move(reply));
        return getter.NowTime();
    }

    UnixDateTime Now{24h * 20000 + 999ms};
    TcpListener Server{0};
};

TEST_F(TimeAndLives, OnlyAUsableReplyOutranksTheDeviceClock) {
    const std::tuple<int, std::string, double> replies[] = {
        {200, R"({"id":"a","it":0.0,"st":1700000000.5,"leap":36,"next":1483228800,"step":1})",
         1700000000.5},
        {500, R"({"st":1700000000.5})", DeviceTime},
        {200, "<html>", DeviceTime},
        {200, "{}", DeviceTime},
        {200, R"({"st":"soon"})", DeviceTime},
        {200, R"({"st":0})", DeviceTime},
    };
    for (const auto& [status, body, time] : replies) {
        const std::string reply = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n\r\n{}",
                                              status, body.size(), body);
        EXPECT_EQ(AskServerThenDevice(30, reply), time) << status << body;
    }
    EXPECT_FALSE(Logged.Contains("network error"));
}

TEST_F(TimeAndLives, ASilentServerTimesOutAndAnOfflineDeviceAsksNone) {
    EXPECT_EQ(AskServerThenDevice(1, std::nullopt), DeviceTime);
    EXPECT_TRUE(Logged.Contains("network error"));

    dynamic_cast<NullPlatform&>(Platform::Get()).IsOnline = false;
    EXPECT_EQ(AskServerThenDevice(30, std::nullopt), DeviceTime);
    EXPECT_TRUE(Logged.Contains("not reachable"));
}

TEST_F(TimeAndLives, LivesComeBackOneForEachWaitUpToTheMaximum) {
    UserData& user = *Main::Instance()->UserData;
    LifeManager lives({.max_life = 5, .wait_time = 600});
    user.Life = 3;
    lives.CalcLife();
    EXPECT_EQ(user.Life, 3) << "no time is known yet";

    Run(lives.UpdateCurrentTime());
    for (const auto& [overdue, life, moved] :
         {std::array{-1, 3, 0}, {0, 4, 600}, {500, 4, 600}, {99999, 5, 1200}}) {
        user.Life = 3;
        user.LastTime = DeviceTime - overdue;
        lives.CalcLife();
        EXPECT_EQ(user.Life, life) << overdue;
        EXPECT_EQ(user.LastTime, DeviceTime - overdue + moved) << overdue;
    }
}

// The title may act on the lives in the very frame in which the time comes.
TEST_F(TimeAndLives, TheTimeBringsTheDueLivesAndTheCountdownWithIt) {
    UserData& user = *Main::Instance()->UserData;
    LifeManager lives({.max_life = 5, .wait_time = 600});
    user.Life = 3;
    user.LastTime = DeviceTime - 500;
    Run(lives.UpdateCurrentTime());
    EXPECT_EQ(user.Life, 4);
    EXPECT_EQ(lives.RecoverRemainTime(), 100);

    user.LastTime = DeviceTime + 550;
    lives.Update();
    EXPECT_EQ(lives.GetRemineTimeStr(), "09:09");

    // Only a wait of an hour or more leaves hours, and only a table's wait so much more.
    LifeManager slow({.max_life = 5, .wait_time = 4 * 3600});
    user.LastTime = DeviceTime + 3900;
    Run(slow.UpdateCurrentTime());
    EXPECT_EQ(slow.GetRemineTimeStr(), "1:05:00") << "not 05:00, an hour too soon";
    LifeManager endless({.max_life = 5, .wait_time = 1e30f});
    for (const double far : {1e20, -1e20}) {
        user.Life = 3;
        user.LastTime = far;
        Run(endless.UpdateCurrentTime());
        EXPECT_EQ(endless.GetRemineTimeStr(), "9999:59:59") << far;
        EXPECT_EQ(user.Life, far > 0 ? 3 : 4) << far;
    }
}

// The next life is set one wait after the time, when a full stock is spent; it lies further ahead
// only where a clock that ran ahead set it, such as a phone's that was then put right.
TEST_F(TimeAndLives, ANextLifeIsNeverMoreThanOneWaitAfterTheTimeThatIsAsked) {
    UserData& user = *Main::Instance()->UserData;
    Now += 24h * 365;
    LifeManager ahead({.max_life = 5, .wait_time = 600});
    Run(ahead.UpdateCurrentTime());
    user.Life = 4;
    user.LastTime = ahead.CurrentTime() + 600;
    Now -= 24h * 365;

    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const double nextLives[] = {user.LastTime, DeviceTime + 600.5,
                                1e300,         Infinity,
                                -Infinity,     std::numeric_limits<double>::quiet_NaN()};
    for (const double next : nextLives) {
        user.Life = 0;
        user.LastTime = next;
        LifeManager lives({.max_life = 5, .wait_time = 600});
        Run(lives.UpdateCurrentTime());
        EXPECT_EQ(user.LastTime, DeviceTime + 600) << next;
        EXPECT_EQ(user.Life, 0) << next;
        EXPECT_EQ(lives.GetRemineTimeStr(), "10:00") << next;
    }
    EXPECT_THAT(
        Logged.Lines(Log::Level::Warning),
        testing::Contains(testing::HasSubstr(
            "KovraTrialData: LastTime 1759536600 is out of range, and 1728000600 is used")));
    EXPECT_THAT(Logged.Lines(Log::Level::Warning),
                testing::Contains(testing::HasSubstr("LastTime nan is out of range")));

    // Up to one wait ahead, and any time behind, the next life is what the lives follow.
    for (const auto& [next, life, left] :
         {std::tuple{DeviceTime + 600, 0, "10:00"}, {DeviceTime - 1e9, 5, "00:00"}}) {
        user.Life = 0;
        user.LastTime = next;
        LifeManager lives({.max_life = 5, .wait_time = 600});
        Run(lives.UpdateCurrentTime());
        EXPECT_EQ(user.LastTime, next + (life == 5 ? 3000 : 0)) << next;
        EXPECT_EQ(user.Life, life) << next;
    }
}

TEST_F(TimeAndLives, NeitherTheTimeZoneNorSummerTimeMovesALife) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/America/New_York")) {
        GTEST_SKIP() << "the time zones are not installed";
    }
    const TimeZone zone;
    UserData& user = *Main::Instance()->UserData;
    // Seven minutes across the end of summer time in New York, at 6:00 UTC.
    const UnixDateTime spent = std::chrono::sys_days{2024y / 11 / 3} + 5h + 58min;
    const std::tuple<const char*, const char*, const char*> moves[] = {
        {"UTC", "Asia/Tokyo", "15:05"},
        {"Asia/Tokyo", "America/New_York", "01:05"},
        {"America/New_York", "UTC", "06:05"},
    };
    for (const auto& [before, after, shownAfter] : moves) {
        SCOPED_TRACE(fmt::format("from {} to {}", before, after));
        TimeZone::Set(before);
        Now = spent;
        LifeManager spending({.max_life = 5, .wait_time = 600});
        Run(spending.UpdateCurrentTime());
        user.Life = 4;
        user.LastTime = spending.CurrentTime() + 600;

        TimeZone::Set(after);
        Now += 7min;
        EXPECT_EQ(WallClock::Format(WallClock::Now(), "%H:%M"), shownAfter);
        LifeManager reading({.max_life = 5, .wait_time = 600});
        Run(reading.UpdateCurrentTime());
        EXPECT_EQ(user.Life, 4);
        EXPECT_EQ(reading.GetRemineTimeStr(), "03:00");
    }
}

TEST_F(TimeAndLives, TheTitleCountsDownByFramesAndAsksAgainEveryHalfMinute) {
    const Ref<SceneObject> title = TestHost::Make(R"({"name":"Title","components":[
        {"$type":"MenuDataManager"},{"$type":"MenuScene","MenuType":"None","MenuDataManager":"."}]})");
    Game->Step();
    EXPECT_THAT([] { LifeManager(); }, ThrowsWith("stand-alone title"));
    title->GetComponent<MenuDataManager>()->CreateMenuType(AppDefine::MenuType::StandAloneTitle);

    LifeManager lives;
    Run(lives.UpdateCurrentTime());
    UserData& user = *Main::Instance()->UserData;
    user.Life = 1;
    user.LastTime = DeviceTime + 126.5;
    const auto countdownASecondAfter = [&](std::chrono::seconds clockMove) {
        Now += clockMove;
        for (int frame = 0; frame < 60; ++frame) {
            lives.Update();
            Game->Step();
        }
        return lives.GetRemineTimeStr();
    };
    EXPECT_EQ(countdownASecondAfter(29s), "02:05");
    EXPECT_EQ(countdownASecondAfter(1s), "01:35");
    EXPECT_EQ(countdownASecondAfter(100s), "04:55");
    EXPECT_EQ(user.Life, 2);

    // A clock that is set back behind the last query, as when it is put right, asks again at
    // once, not only when it has caught up with that query.
    Run(lives.UpdateCurrentTime());
    Now -= 1h;
    lives.Update();
    EXPECT_TRUE(lives.IsUpdateingCurrentTime());
    while (lives.IsUpdateingCurrentTime()) Game->Step();

    // Half a minute of the present after the last query, whatever New York's clocks show as they
    // go back an hour at 6:00 UTC in autumn, or forward at 7:00 UTC in spring.
    if (!std::filesystem::exists("/usr/share/zoneinfo/America/New_York")) return;
    const TimeZone zone;
    TimeZone::Set("America/New_York");
    const std::tuple<UnixDateTime, std::chrono::seconds, bool> queries[] = {
        {std::chrono::sys_days{2024y / 11 / 3} + 5h + 59min + 40s, 31s, true},
        {std::chrono::sys_days{2024y / 11 / 3} + 5h + 59min + 40s, 1h + 10s, true},
        {std::chrono::sys_days{2024y / 3 / 10} + 6h + 59min + 50s, 15s, false},
    };
    for (const auto& [last, later, isDue] : queries) {
        Now = last;
        Run(lives.UpdateCurrentTime());
        Now += later;
        lives.Update();
        EXPECT_EQ(lives.IsUpdateingCurrentTime(), isDue) << later.count() << " s later";
        while (lives.IsUpdateingCurrentTime()) Game->Step();
    }
}

}  // namespace
}  // namespace Kovra
