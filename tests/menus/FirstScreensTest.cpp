/*
 * Plays the game through a driver that steps frames and presses controls by name, and checks the
 * lives, menus, missions, options and adverts that a player meets around a game. The base fixture
 * owns a clock that stands still until a test moves it, and a data folder that outlasts the runs,
 * so a restart shows what was really saved. Tests usually change the record or the clock, restart,
 * and read the outcome from the objects under the Canvas or from the record. Stepped frames move a
 * countdown on, while tests that move the clock open the game again so that it asks for the time
 * anew.
 */
#include <functional>

#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "board/game/CurrentGame.h"
#include "board/input/CircleTouchPadUI.h"
#include "board/pieces/TetriminoController.h"
#include "drive/Driver.h"
#include "drive/GameView.h"
#include "engine/backend/null/NullAudioDevice.h"
#include "engine/backend/null/NullPlatform.h"
#include "engine/core/World.h"
#include "engine/render/assets/Sprite.h"
#include "engine/services/Files.h"
#include "engine/services/Png.h"
#include "engine/services/Settings.h"
#include "engine/services/house/HouseVideoNetwork.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/records/GameOptionData.h"
#include "foundation/records/UserData.h"
#include "foundation/time/WallClock.h"
#include "menus/missionlist/MissionListContentUI.h"
#include "menus/missions/MissionDataManager.h"
#include "menus/title/TitleWidgets.h"
#include "presentation/Heard.h"
#include "support/EngineTest.h"
#include "support/TimeServer.h"

namespace Kovra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::MatchesRegex;

/// The game from its first scene, on a clock that moves only when told, with one data folder
/// through all restarts.
class FirstScreensTest : public LoggedTest {
protected:
    // The source is set before the game opens, so that even its first look at the time gets Now.
    FirstScreensTest() {
        WallClock::SetSource([this] { return Now; });
        Restart();
    }
    // The clock would otherwise keep a lambda that points to a fixture that is gone.
    ~FirstScreensTest() override { WallClock::SetSource(nullptr); }

    // Bootstrap leads on to the stand-alone title, so that is the scene to wait for; other scenes
    // are awaited under their own name.
    void Restart(const std::string& scene = "Bootstrap") {
        Open(scene);
        Arrive(scene == "Bootstrap" ? "StandAloneTitle" : scene);
    }

    /// Opens the game without running a frame.
    void Open(const std::string& scene = "Bootstrap") {
        // The old run ends first, so that two runs do not work on the same data folder.
        Game.reset();
        DriverOptions options{.Scene = scene, .Seed = 1, .DataFolder = Data.Path()};
        // The overrides are read at each opening. A fixture that fills them in its own constructor
        // must open the game again, because the base constructor has already opened it without
        // them.
        options.Launch.SettingOverrides = SettingOverrides;
        Game.emplace(options);
    }

    // The second of frames after the scene has come lets its opening finish before controls are
    // looked for.
    void Arrive(std::string_view scene) {
        Game->WaitForScene(scene);
        Game->Step(60);
    }

    // Allows the control 120 frames to become reachable, then gives what the press set off 30
    // frames to settle.
    void Press(std::string_view name) {
        Game->PressWhenReady(name, 120);
        Game->Step(30);
    }

    bool CanPress(std::string_view name) const { return Game->FindControl(name).has_value(); }

    /// Taps a slider that many pixels from its middle.
    void Slide(std::string_view name, float x) {
        // A tap in the middle sets half the range: with x at 0 a volume slider gives 0.5. A slider
        // that cannot be reached makes value() throw.
        Game->Tap(Game->FindControl(name).value().Position + Vector2(x, 0));
        Game->Step();
    }

    // Six seconds of frames, one more than a video lasts, so that its result has arrived as well.
    void WatchVideo() { Game->Step(6 * 60); }

    template <class T>
    static Ref<T> At(std::string_view path) {
        // What is found belongs to the present run, so look it up again after a restart.
        return World::FindObject("Canvas")->Find(path)->GetComponent<T>();
    }

    static UserData& User() { return *Main::Instance()->UserData; }
    static NullPlatform& System() { return dynamic_cast<NullPlatform&>(Platform::Get()); }

    /// Saves that many lives, the next due in `wait`, and opens the game anew.
    void RestartWithLives(int lives, std::chrono::seconds wait,
                          const std::string& scene = "Bootstrap") {
        // LastTime is the moment the next life is due, in seconds, so a wait of 200s puts it 200
        // after Now. The save must come before the restart, since the new run reads the record
        // from the data folder.
        User().Life = lives;
        User().LastTime = static_cast<double>(std::chrono::system_clock::to_time_t(Now + wait));
        Main::Instance()->SaveUserData();
        Restart(scene);
    }

    UnixDateTime Now{std::chrono::sys_days{2030y / 1 / 1}};
    TemporaryFolder Data;
    Settings::Table SettingOverrides;
    std::optional<Driver> Game;
};

class LivesTest : public FirstScreensTest {
protected:
    /// The row of hearts, such as "XXX--".
    static std::string Hearts() {
        // A row that is not shown gives "hidden", which differs from an empty stock, "-----". Full
        // hearts are told by their sprite, which relies on Load giving the same object for the
        // same path.
        const Ref<Component> row = At<Component>("#Lives");
        if (!row->IsActiveAndEnabled()) return "hidden";
        std::string hearts;
        for (const auto& child : row->Object().Children()) {
            if (child->Name != "Heart" || !child->IsActiveSelf()) continue;
            const auto sprite = child->GetComponentInChildren<Image>()->Sprite;
            hearts += sprite == Resources::Load<Sprite>("Art/Ui/heart_full") ? 'X' : '-';
        }
        return hearts;
    }

    static std::string Countdown() {
        // The text keeps its last value while it is switched off, so its state is checked before
        // the value is used.
        const Ref<Text> time = At<Text>("#Countdown/Time");
        return time->IsActiveAndEnabled() ? time->Value : "hidden";
    }

    /// Starts a game, and opens the program again 100 seconds later.
    void StartAndRestart() {
        Game->PressWhenReady("StartButton");
        Game->Tap({378, 1018});  // an impatient second tap costs nothing
        Game->WaitForScene("EndlessPlay");
        EXPECT_FALSE(CanPress("BannerButton"));
        // The run is cut off inside the game, so the restart shows the spent life only if the
        // start itself has saved it.
        Now += 100s;
        Restart();
    }
};

TEST_F(LivesTest, EachStartSpendsOneAndOnlyTheFirstSetsTheCountdown) {
    EXPECT_EQ(Hearts(), "XXXXX");
    EXPECT_EQ(Countdown(), "hidden");
    EXPECT_FALSE(CanPress("MoreLivesButton"));

    StartAndRestart();
    EXPECT_EQ(Hearts(), "XXXX-");
    // The first start sets the next life 300 seconds ahead. 100 of them have passed, which leaves
    // 200, or 03:20, give or take a second for the frames in between.
    EXPECT_THAT(Countdown(), MatchesRegex("03:(19|2[01])"));

    StartAndRestart();
    EXPECT_EQ(Hearts(), "XXX--");
    // The second start leaves the due time where it was: 300 less 200 is 100 seconds, or 01:40. A
    // countdown set anew would show about 03:20 again.
    EXPECT_THAT(Countdown(), MatchesRegex("01:(39|4[01])"));
}

TEST_F(LivesTest, WithNoneStartIsOffUntilTimeBringsOneBack) {
    RestartWithLives(0, 4s);
    EXPECT_EQ(Hearts(), "-----");
    EXPECT_FALSE(CanPress("StartButton"));
    // Take also empties what has been heard, so the later check hears just the sounds made since.
    EXPECT_THAT(Heard::Take("ItemGet"), IsEmpty()) << "the hearts at the start are no gain";

    // The clock stands still here, so the life comes back through the counting of frames alone.
    Game->Step(4 * 60);
    EXPECT_EQ(Hearts(), "X----");
    EXPECT_THAT(Heard::Take("ItemGet"), ElementsAre("ItemGet")) << "a heart that fills sounds";
    EXPECT_TRUE(CanPress("StartButton"));

    // An hour holds twelve waits of 300 seconds, far more than the four missing lives, so this
    // also checks that the stock stops at five.
    Now += 1h;
    Restart();
    EXPECT_EQ(Hearts(), "XXXXX");
}

/// Lives by the clock of a time server, which stands still until it is moved. The device's clock
/// shows the same time, so that a server too slow for the game gives the same lives.
class ServedLivesTest : public LivesTest {
protected:
    ServedLivesTest() {
        // The base constructor has already opened the game without this address, so it takes
        // effect with the restart that follows.
        SettingOverrides["HTTP_URL"] = Server.Url();
        RestartForTheTime();
    }

    /// The server answers at the pace of the machine, whatever the frames do.
    static constexpr int Patience = 1'000'000;

    void RestartForTheTime() {
        // The capture starts before the restart, because the answer may arrive while the restart
        // is still stepping frames.
        const Log::Capture log;
        Restart();
        ASSERT_TRUE(Game->StepUntil([&] { return log.Contains("UpdateTime -finish-"); }, Patience));
    }

    void Later(std::chrono::seconds wait) {
        Now += wait;
        Server.Advance(static_cast<double>(wait.count()));
    }

    /// NEXT in whole seconds on each of that many frames, from the first on which it shows.
    std::vector<int> Countdowns(int frames) {
        // Stops on the very frame that first shows the countdown. The loop below reads before it
        // steps, so that frame is the first in the list.
        EXPECT_TRUE(Game->StepUntil(
            [&] { return Game->Scene() == "StandAloneTitle" && Countdown() != "hidden"; },
            Patience));
        std::vector<int> seconds;
        for (int frame = 0; frame < frames; ++frame, Game->Step()) {
            const std::string text = Countdown();
            // Reads two digits of minutes and the seconds after the colon: "04:59" gives 4 * 60 +
            // 59 = 299.
            seconds.push_back(std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3)));
        }
        return seconds;
    }

    TimeServer Server{static_cast<double>(std::chrono::system_clock::to_time_t(Now))};
};

// The record said 4 of 5, and two more were due. A start before the time was known did nothing,
// and one in the frames after it spent a life from the 4 and then gave the two back, leaving 5.
TEST_F(ServedLivesTest, StartWaitsForTheLivesThatCameBackMeanwhile) {
    Game->PressWhenReady("StartButton");
    Game->WaitForScene("EndlessPlay");
    // The start from a full stock put the next life 300 seconds ahead, so 650 seconds cover the
    // waits that end at 300 and at 600.
    Later(650s);
    // While the server holds its answer the game does not know the time. The plain restart is used
    // here, since the other one would wait for that answer.
    Server.Hold(true);
    Restart();
    // Once the request has reached the server, the game is certain to be waiting for an answer,
    // and the checks below mean something.
    ASSERT_TRUE(Game->StepUntil([&] { return Server.Requests() > 0; }, Patience));
    EXPECT_EQ(Hearts(), "hidden");
    EXPECT_FALSE(CanPress("StartButton"));
    EXPECT_FALSE(CanPress("VideoLifeButton")) << "a video for a life that may have come back";
    // Tapped by position, because pressing by name needs a control that can be reached.
    Game->Tap({378, 1018});
    EXPECT_EQ(User().Life, 4);

    // The capture must exist before the server is released, or the line it waits for could be
    // missed.
    const Log::Capture log;
    Server.Hold(false);
    ASSERT_TRUE(Game->StepUntil([&] { return log.Contains("UpdateTime -finish-"); }, Patience));
    EXPECT_EQ(Hearts(), "XXXXX");
    Game->Press("StartButton");
    Game->WaitForScene("EndlessPlay");
    EXPECT_EQ(User().Life, 4);
    // Spending the first of five lives sets a new wait of 300 seconds from the present, so the old
    // due time must not have been kept.
    EXPECT_NEAR(User().LastTime, Server.Time() + 300, 2) << "spent from a full stock";
    // Replaces the record in memory by the one on disk, so that the last check covers the save.
    Main::Instance()->LoadUserData();
    EXPECT_EQ(User().Life, 4) << "as saved";
}

// Frames had run the game's time ahead of the server's, so the next life was a little more than one
// wait away, and NEXT showed that little more before it jumped to 04:59.
TEST_F(ServedLivesTest, NextShowsTheTimeLeftFromItsFirstFrame) {
    // Moves the game's own time a second and a half past the server's, which stands still.
    Game->Step(90);
    Game->Press("StartButton");
    const std::vector<int> afterSpending = Countdowns(10);
    EXPECT_EQ(afterSpending.front(), 299);
    Game->WaitForScene("EndlessPlay");

    for (const std::chrono::seconds wait : {0s, 100s}) {
        SCOPED_TRACE(wait.count());
        Later(wait);
        // Opened without the usual frames of a restart, which would run past the first frame that
        // shows the countdown.
        Open();
        const std::vector<int> shown = Countdowns(150);
        // The server has not moved while the frames ran, so this is still the time that was left
        // when it answered.
        const double left = User().LastTime - Server.Time();
        EXPECT_EQ(shown.front(), static_cast<int>(left));
        // Equal neighbours are fine, as many frames share a second. What must not happen is a
        // number that rises again.
        EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater{})) << testing::PrintToString(shown);
    }
}

TEST_F(LivesTest, OnlyAFinishedVideoBringsOneBack) {
    RestartWithLives(0, 200s);
    Press("MoreLivesButton");
    Press("WatchButton");
    // A skipped video gives nothing, and the offer can be taken up again afterwards.
    Press("SkipButton");
    EXPECT_EQ(Hearts(), "-----");

    Press("MoreLivesButton");
    Press("WatchButton");
    WatchVideo();
    EXPECT_TRUE(CanPress("StartButton"));
    // Shows that the life went into the saved record and not just into the hearts on the screen.
    Restart();
    EXPECT_EQ(Hearts(), "X----");
}

TEST_F(LivesTest, TheVideoButtonBesideTheHeartsGivesOneBackWhileOneIsMissing) {
    // At the full stock of five there is nothing to give back, so the button is off, as it is
    // again once the video has filled the last heart.
    EXPECT_FALSE(CanPress("VideoLifeButton"));
    RestartWithLives(4, 200s);
    Press("VideoLifeButton");
    EXPECT_FALSE(CanPress("VideoLifeButton")) << "while its video plays";
    WatchVideo();
    EXPECT_EQ(Hearts(), "XXXXX");
    EXPECT_FALSE(CanPress("VideoLifeButton"));
    Restart();
    EXPECT_EQ(Hearts(), "XXXXX") << "the life was saved";
}

TEST_F(FirstScreensTest, TheGlobeOpensTheSiteAndNoAddressOfAnotherKind) {
    Press("SiteButton");
    EXPECT_THAT(System().OpenedUrls, ElementsAre(Settings::Text("SiteURL")));

    const Ref<OpenUrlUI> link = At<OpenUrlUI>("#SiteButton");
    // None of these begins with http. The check below finds a single new entry, the plain http
    // address that is opened after them.
    for (const char* url : {"", "file:///etc/hosts", "kovra.example", "javascript:alert(1)"}) {
        link->OpenURL(url);
    }
    link->OpenURL("http://kovra.example/news");
    EXPECT_THAT(System().OpenedUrls,
                ElementsAre(Settings::Text("SiteURL"), "http://kovra.example/news"));
}

// A menu takes some frames to close, and a second press in them once changed where it went, or
// started a video for a life on the way out. The second tap goes where its control stood.
TEST_F(FirstScreensTest, OfTwoQuickPressesTheFirstStands) {
    const struct {
        const char* Screen;
        const char* First;
        const char* Second;
        const char* Next;
        int LivesSpent;
    } cases[] = {
        {"StandAloneTitle", "StartButton", "StagesButton", "EndlessPlay", 1},
        {"StandAloneTitle", "StagesButton", "StartButton", "Title", 0},
        {"StandAloneTitle", "StartButton", "VideoLifeButton", "EndlessPlay", 1},
        {"Title", "MapButton", "TourButton", "AreaCutScene", 0},
        {"Title", "TourButton", "MapButton", "TitleForFairo", 0},
        {"SinglePlayResult", "NextButton", "CloseButton", "AreaMap", 0},
    };
    for (const auto& [screen, first, second, next, livesSpent] : cases) {
        SCOPED_TRACE(second);
        // Four lives suit all the cases: one is there to spend, and one is missing, without which
        // the video button would be off.
        RestartWithLives(4, 200s, screen);
        Game->StepUntil([&] { return CanPress(first) && CanPress(second); }, 120);
        // Noted before the first press, because the control may no longer be found once the menu
        // has begun to close.
        const Vector2 secondAt = Game->FindControl(second).value().Position;
        Game->Press(first);
        // No extra frames are stepped between the two presses, so that the tap falls into the
        // closing of the menu.
        Game->Tap(secondAt);
        Game->WaitForScene(next);
        EXPECT_EQ(User().Life, 4 - livesSpent);
        // A video set off by the second tap could turn up late, so the new scene gets a second
        // before the check.
        Game->Step(60);
        EXPECT_FALSE(World::FindFirst<Engine::HouseVideo>()) << "no video plays over " << next;
    }
}

TEST_F(FirstScreensTest, ADebugButtonWhereASceneHasOneClearsTheEndlessMissions) {
    EXPECT_FALSE(CanPress("DebugButton"));
    Restart("Test/DebugTitle");
    Press("DebugButton");
    // The goal is the number of missions in the table, so the test holds when missions are added.
    EXPECT_EQ(User().GetSccesMissionCount(MissionModeType::EndlessPlay),
              std::ssize(Main::Instance()->MissionDataManager->GetMissionItems(
                  MissionModeType::EndlessPlay)));
}

TEST_F(FirstScreensTest, EveryScreenAndWindowLeadsBack) {
    EXPECT_EQ(At<Text>("#Version")->Value, "1.100");
    // The count also drops whatever was heard so far.
    EXPECT_EQ(Heard::Take("WindowOpen").size(), 0u) << "no window has opened yet";
    for (const auto& [button, scene] : {std::pair{"MissionsButton", "MissionList"},
                                        {"OptionsButton", "StandAloneTitle"},
                                        {"HowToPlayButton", "StandAloneTitle"},
                                        {"StagesButton", "Title"}}) {
        SCOPED_TRACE(button);
        // Options and the how-to-play page open as windows over the title, so the scene stays and
        // a window sound is due; the other two buttons change the scene without one.
        const bool isWindow = std::string_view(scene) == "StandAloneTitle";
        Heard::Take();
        Press(button);
        Arrive(scene);
        EXPECT_EQ(Heard::Take("WindowOpen").size(), isWindow ? 1u : 0u);
        // The button is out of reach both when a window covers it and when its scene has been
        // left.
        EXPECT_FALSE(CanPress(button));
        EXPECT_EQ(CanPress("BannerButton"), Game->Scene() != "Title");
        Press("CloseButton");
        Arrive("StandAloneTitle");
        EXPECT_TRUE(CanPress("StartButton"));
    }
}

class MissionListTest : public FirstScreensTest {
protected:
    /// Saves the record, and opens the list in a new run.
    void OpenList() {
        // Tests change the record in memory first, and the new run knows only what has been saved.
        Main::Instance()->SaveUserData();
        Restart();
        Press("MissionsButton");
        Arrive("MissionList");
    }

    static std::vector<Ref<MissionListContentUI>> Rows() {
        return At<Component>("#Missions")->Object().GetComponentsInChildren<MissionListContentUI>();
    }

    /// What the mission's row shows, such as "100% badge".
    static std::string Shown(std::string_view id) {
        for (const Ref<MissionListContentUI>& row : Rows()) {
            if (row->DataItem.ID != id) continue;
            const auto isShown = [&](const char* path) {
                return row->Object().Find(path)->IsActiveSelf();
            };
            const Ref<Text> progress = row->Object().Find("Face/Progress")->GetComponent<Text>();
            // Each part brings its own leading blank, so a row without a progress text gives "
            // badge", with the blank in front.
            return (progress->IsEnabled() ? progress->Value : "") +
                   (isShown("Face/Cleared") ? " badge" : "") +
                   (isShown("Face/BonusButton") ? " bonus" : "");
        }
        // Keeps an unknown ID apart from a row that shows nothing, which gives an empty string.
        return "missing";
    }

    // Taken from the mission table, so that tests can place progress at or just below a goal
    // without knowing the number.
    static int Goal(MissionModeType mode, const std::string& id) {
        return Main::Instance()->MissionDataManager->GetMissionItem(mode, id)->Params.Value1;
    }

    void OpenFirstIllustration() {
        User().EndlessModePlayData.PlayCount = 1;
        User().SetSuccessMission(MissionModeType::GamePlay, "500001");
        OpenList();
        // The row lies further down the list. Each drag moves it up by 400 pixels, and the 120
        // frames let the scrolling come to rest before the button is looked for. If 20 drags are
        // not enough, the press below fails.
        for (int drags = 0; drags < 20 && !CanPress("BonusButton"); ++drags) {
            Game->Drag({300, 900}, {300, 500}, 40);
            Game->Step(120);
        }
        Press("BonusButton");
    }
};

TEST_F(MissionListTest, RowsShowTheSavedProgress) {
    // Points into the record of the present run, so it must not be used after OpenList, which
    // restarts the game. The check at the end asks User() again.
    EndlessModePlayData& played = User().EndlessModePlayData;
    // One point short of the goal must read 99%, so the share is not rounded up to 100%.
    played.HighScore = Goal(MissionModeType::EndlessPlay, "400005") - 1;
    played.MaxCombo = Goal(MissionModeType::EndlessPlay, "400001");
    played.PlayCount = Goal(MissionModeType::GamePlay, "500002");
    User().SetSuccessMission(MissionModeType::GamePlay, "500001");
    User().SetSuccessMission(MissionModeType::GamePlay, "500002");
    OpenList();

    EXPECT_EQ(Rows().front()->DataItem.ID, "400001");
    EXPECT_EQ(Shown("400002"), "0%");
    EXPECT_EQ(Shown("400005"), "99%");
    EXPECT_EQ(Shown("400001"), " badge") << "achieved, but not recorded yet";
    EXPECT_EQ(Shown("500001"), " badge bonus");
    EXPECT_EQ(Shown("500002"), "100% badge") << "its reward is no picture";

    Press("MissionRow");
    EXPECT_EQ(At<Text>("#MissionDetails/Panel/Progress")->Value,
              fmt::format("達成率 : {0} / {0}", User().EndlessModePlayData.MaxCombo));
    Press("CloseButton");
    EXPECT_TRUE(CanPress("MissionRow"));
    EXPECT_FALSE(World::FindObject("MissionDetails", true)) << "a closed pop-up is gone";
}

TEST_F(MissionListTest, SharesAnIllustrationUnderItsBareName) {
    OpenFirstIllustration();
    Press("ShareButton");
    // The picture is written to the data folder under its bare name, without the folders of its
    // asset path, and must be a PNG that decodes.
    EXPECT_EQ(Png::Decode(Files::Read(Data.Path() / "first_flight.png")).Width, 600);
    EXPECT_THAT(System().ClipboardText, EndsWith(Settings::Text("SiteURL")));
    Press("CloseButton");  // the share sheet's
    Press("CloseButton");
    EXPECT_FALSE(World::FindObject("MissionBonus", true)) << "a closed pop-up is gone";
}

TEST_F(MissionListTest, SharesTheTextAloneWhenThePictureCannotBeWritten) {
    // A folder under the picture's name blocks the writing, and the folder inside keeps it from
    // being empty.
    std::filesystem::create_directories(Data.Path() / "first_flight.png" / "in the way");
    OpenFirstIllustration();
    Press("ShareButton");
    EXPECT_THAT(System().ClipboardText, EndsWith(Settings::Text("SiteURL")));
}

class OptionWindowTest : public FirstScreensTest {
protected:
    // Takes the first looping sound for the music. With none playing the answer is -1, so a check
    // for 0 means music that plays silently, not music that is missing.
    static float MusicVolume() {
        for (const auto& sound : dynamic_cast<NullAudioDevice&>(AudioDevice::Get()).Playing()) {
            if (sound.Loop) return sound.Volume;
        }
        return -1;
    }

    /// Whether the music toggle of the option window that is shown, on whichever screen, is on.
    static bool IsMusicOn() {
        // Searched by name in the whole world, because the window also opens from a game's pause
        // window. Without a window this throws, so false can only mean a toggle that is off.
        for (const Ref<Toggle>& toggle : World::FindAll<Toggle>()) {
            if (toggle->Object().Name == "BGMToggle") return toggle->IsOn();
        }
        throw Error("No option window is shown");
    }

    /// Takes every control of the piece away from its default.
    void ChangePieceControls() {
        for (const char* name : {"TurnRightToggle", "InstantPutSwitch", "GridLockSwitch"})
            Press(name);
        // A tap near the left end gives the pad its size of 0.5, and one in the middle gives an
        // offset of about 1.5; the tests below expect these numbers.
        Slide("PadSizeSlider", -180);
        Slide("OffsetSlider", 0);
    }
};

TEST_F(OptionWindowTest, VolumesChangeAtOnceAndTogglesFollowTheirSliders) {
    Press("OptionsButton");
    Slide("BGMSlider", 0);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);

    Press("BGMToggle");
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_EQ(At<Text>("#BGM/Value")->Value, "0");
    Press("BGMToggle");
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f) << "switching on brings back the volume switched off";

    // Far enough to the left to reach zero, at which the toggle goes off by itself; a tap in the
    // middle switches it on again.
    Slide("SESlider", -150);
    EXPECT_FALSE(At<Toggle>("#SEToggle")->IsOn());
    Slide("SESlider", 0);
    EXPECT_TRUE(At<Toggle>("#SEToggle")->IsOn());
    Press("SEToggle");
    EXPECT_EQ(At<Slider>("#SESlider")->Value(), 0);
    Press("SEToggle");
    // Pressed for the sound it makes: the last sound played shows whether effects are back at 0.5.
    Press("TurnRightToggle");
    EXPECT_FLOAT_EQ(dynamic_cast<NullAudioDevice&>(AudioDevice::Get()).Played().back().Volume,
                    0.5f);
}

TEST_F(OptionWindowTest, SwitchingOnBringsBackTheVolumeSwitchedOffOrFullVolume) {
    struct Case {
        const char* silencing;
        std::function<void()> silence;
        float heard;
    };
    // The toggle remembers the volume it switched off, here 0.5, for as long as the run lasts,
    // even across windows and scenes. A slider drawn to zero leaves nothing to remember, and a
    // restart forgets it, so those two cases come back at full volume.
    const Case cases[] = {
        {"by the slider", [&] { Slide("BGMSlider", -160); }, 1},
        {"by the toggle, then the window closed and opened",
         [&] {
             Press("BGMToggle");
             Press("CloseButton");
             Press("OptionsButton");
         },
         0.5f},
        {"by the toggle, then opened in a game's pause window",
         [&] {
             Press("BGMToggle");
             Press("CloseButton");
             Press("StartButton");
             Game->WaitForScene("EndlessPlay");
             // The scene is there before the game in it has started, hence the second wait. A
             // failed ASSERT here leaves just this lambda; the loop that called it goes on to its
             // own checks.
             ASSERT_TRUE(Game->StepUntil([] {
                 const std::optional<GameView> game = GameView::Read();
                 return game && game->IsStarted;
             }));
             Game->PressWhenReady("PauseButton");
             Game->PressWhenReady("OptionsButton");
         },
         0.5f},
        {"by the toggle, then saved and opened in the next run",
         [&] {
             Press("BGMToggle");
             Press("CloseButton");
             Restart();
             Press("OptionsButton");
         },
         1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.silencing);
        // Clears the volume that the previous case left remembered, and the slider below then sets
        // the same 0.5 for all cases.
        Restart();
        Press("OptionsButton");
        Slide("BGMSlider", 0);
        test.silence();
        ASSERT_EQ(MusicVolume(), 0);
        ASSERT_FALSE(IsMusicOn());

        Press("BGMToggle");
        EXPECT_FLOAT_EQ(MusicVolume(), test.heard);
        EXPECT_TRUE(IsMusicOn());
        Press("CloseButton");
        // Closing the window is what puts the volume into the record.
        EXPECT_FLOAT_EQ(Main::Instance()->GameOptionData->SoundVolume.BGM, test.heard);
    }
}

TEST_F(OptionWindowTest, ClosingSavesAndTheNextRunShowsTheSame) {
    Press("OptionsButton");
    Press("BGMToggle");
    Slide("SESlider", 0);
    ChangePieceControls();
    Press("CloseButton");
    // Holds the whole record as text, so that the last check covers all options at once.
    const std::string saved = ToJson(*Main::Instance()->GameOptionData);

    Restart();
    const GameOptionData& options = *Main::Instance()->GameOptionData;
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_FLOAT_EQ(options.SoundVolume.SE, 0.5f);
    const TetriminoControlParam& control = options.TetriminoControlParam;
    EXPECT_FALSE(control.LeftRotate || control.UseLandingTime || control.GridLock);
    EXPECT_FLOAT_EQ(control.ControllerSize, 0.5f);
    // The slider is set by a tap on a pixel, so its value is near 1.5 but not exact.
    EXPECT_NEAR(control.Offset, 1.5f, 0.01f);

    Press("OptionsButton");
    EXPECT_FALSE(At<Toggle>("#BGMToggle")->IsOn());
    EXPECT_FLOAT_EQ(At<CircleTouchPadUI>("#CirclePad")->CircleScale(), 0.5f);
    // The preview follows the offset: 1.5 * 71 puts the held piece at 106.5, within one unit.
    EXPECT_NEAR(At<Component>("#Held/Piece")->Object().LocalPosition.y, 1.5f * 71, 1);
    // Closing writes the state of the controls back although nothing was touched, so one that had
    // not been loaded would change the record.
    Press("CloseButton");
    EXPECT_EQ(ToJson(options), saved) << "every control was loaded from the record";
}

TEST_F(OptionWindowTest, EndingTheProgramWithTheWindowOpenSavesNothing) {
    Press("OptionsButton");
    Press("BGMToggle");
    ChangePieceControls();
    // The window is still open, so its changes are lost, and the new run has the options of a
    // fresh record.
    Restart();
    EXPECT_EQ(ToJson(*Main::Instance()->GameOptionData), ToJson(GameOptionData()));
}

TEST_F(OptionWindowTest, ChangesTheControlsOfARunningGame) {
    Press("StartButton");
    Arrive("EndlessPlay");
    Game->Step(5 * 60);
    // Taken before the window opens and read again after it closes, so the same controller must
    // have been changed in the middle of the game.
    const TetriminoController& drag =
        CurrentGame::User(PlayerType::I)->OwnerController->TetriminoController();
    EXPECT_TRUE(drag.IsLeftRotation && drag.EnableRotate && drag.EnableGridLock);

    Press("PauseButton");
    Press("OptionsButton");
    ChangePieceControls();
    // The first press closes the options, the second the pause window beneath.
    Press("CloseButton");
    Press("CloseButton");
    EXPECT_FALSE(drag.IsLeftRotation || drag.EnableRotate || drag.EnableGridLock);
    EXPECT_NEAR(drag.MoveOffset, 1.5f, 0.01f);
}

using AdvertSampleTest = FirstScreensTest;

TEST_F(AdvertSampleTest, RewardsStopAtFullLivesAndASkipSpendsTheSingleTry) {
    // The lives run 3, still 3 after the skip, then 4 and 5 after the two finished videos.
    RestartWithLives(3, 200s, "VideoNetADSSample");
    Press("SelfRewardButton");
    Press("SkipButton");
    EXPECT_EQ(User().Life, 3);
    EXPECT_FALSE(CanPress("SelfRewardButton"));

    Press("RewardButton");
    WatchVideo();
    // The skip had used up this button's try; the finished video of the other button has brought
    // it back.
    Press("SelfRewardButton");
    WatchVideo();
    EXPECT_EQ(User().Life, 5);
    EXPECT_FALSE(CanPress("SelfRewardButton"));

    // With five lives the button starts no video, so there is nothing to skip.
    Press("RewardButton");
    EXPECT_FALSE(CanPress("SkipButton"));
    Press("CloseButton");
    Arrive("StandAloneTitle");
}

TEST_F(AdvertSampleTest, PagerWrapsSliderSnapsAndLinkOpens) {
    Restart("VideoNetADSSample");
    const Ref<Image> picture = At<Image>("#Cast/Picture");
    const auto first = picture->Sprite;
    // Going back from the first picture wraps round to the last, and going on from there returns
    // to the first.
    Press("PreviousButton");
    EXPECT_EQ(picture->Sprite, Resources::Load<Sprite>("Art/Zevir/diver"));
    Press("NextButton");
    EXPECT_EQ(picture->Sprite, first);

    Slide("MusicSlider", -40);  // lands on 4
    EXPECT_EQ(At<Text>("#Music/Value")->Value, "5");
    EXPECT_FLOAT_EQ(Main::Instance()->GameOptionData->SoundVolume.BGM, 0.5f);

    Press("SiteButton");
    EXPECT_THAT(System().OpenedUrls, ElementsAre(Settings::Text("SiteURL")));
}

}  // namespace
}  // namespace Kovra
