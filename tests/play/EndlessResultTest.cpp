/*
 * Follows a lost endless game through its closing screens: the continue window, the counters, the
 * mission banners, sharing and the final close. Tests set the score, clock or missions directly,
 * call Lose, and then read the texts and objects in the scene frame by frame. The counters run
 * before the banners, and the result can't close until the last banner has gone, which is the
 * moment WatchBanners waits for.
 */
#include "engine/backend/null/NullPlatform.h"
#include "engine/services/Files.h"
#include "engine/services/Png.h"
#include "foundation/application/LocalizeManager.h"
#include "menus/missions/MissionFactory.h"
#include "menus/missions/MissionType.h"
#include "play/EndlessTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EndlessResultTest : public EndlessTest {
protected:
    // The cast to a reference throws if the platform in use isn't the null one, so a wrong setup
    // fails loudly.
    static std::string Clipboard() {
        return dynamic_cast<NullPlatform&>(Platform::Get()).ClipboardText;
    }

    /// The titles shown, with " *" after one that has an illustration, until the last banner has
    /// gone.
    std::vector<std::string> WatchBanners() {
        std::vector<std::string> shown;
        const bool hasEnded = Game->StepUntil(
            [&] {
                if (World::FindObject("MissionBanner")) {
                    const std::string banner =
                        TextOf("MissionTitle") + (World::FindObject("RewardFrame") ? " *" : "");
                    if (shown.empty() || shown.back() != banner) shown.push_back(banner);
                }
                return Result()->IsAllUIClose;
            },
            ResultPatience);
        EXPECT_TRUE(hasEnded);
        return shown;
    }

    static std::string TitleOf(const std::string& id) {
        return Main::Instance()->LocalizeManager->GetWord("MissionTitle" + id);
    }
};

TEST_F(EndlessResultTest, TheContinueWindowAndTheCountersShowTheGameAndATouchEndsOneCount) {
    StartEndless();
    Status().SetScore(1'234'567);
    Status().SetHighScore(2'000'000);
    Endless().Timer.Update(65);
    Lose();
    EXPECT_EQ(TextOf("ContinueScore"), "1,234,567");
    EXPECT_EQ(TextOf("ContinueTime"), "00:01:05");

    // After 20 frames the score is still counting, and the time has not appeared yet. The tap
    // completes the score and brings on the time, but not the best.
    Game->Step(20);
    EXPECT_NE(TextOf("ResultScore"), "1,234,567");
    EXPECT_FALSE(World::FindObject("ResultTime"));
    Game->Tap({300, 300});
    Game->Step(2);
    EXPECT_EQ(TextOf("ResultScore"), "1,234,567");
    EXPECT_TRUE(World::FindObject("ResultTime"));
    EXPECT_FALSE(World::FindObject("ResultBest"));

    ASSERT_TRUE(Game->StepUntil([] { return World::FindObject("ResultBest") != nullptr; }));
    Game->Step(2);
    EXPECT_EQ(TextOf("ResultBest"), "2,000,000") << "the best doesn't count up from 0";
    // Called for the wait alone: by then the time has finished counting too.
    WatchBanners();
    EXPECT_EQ(TextOf("ResultTime"), "00:01:05");
}

TEST_F(EndlessResultTest, TheCountersAlsoRunForAGameThatWasLostWhilePaused) {
    StartEndless();
    Status().SetScore(500);
    Game->PressWhenReady("PauseButton");
    Game->Step(30);
    ASSERT_TRUE(View().IsPaused);
    // The game is still paused here, so both the loss and the counters have to work without the
    // pause being lifted.
    SetLine(100);
    WaitFor("ContinueButton");
    Lose();
    WatchBanners();
    EXPECT_EQ(TextOf("ResultScore"), "500");
}

TEST_F(EndlessResultTest, EachMissionIsAnnouncedOnceWithItsIllustrationBeforeTheResultCanClose) {
    StartEndless();
    Status().MaxComboCount = 2;
    Lose();
    // A close asked for this early must not be remembered: a second after the last banner the
    // result is still open.
    Result()->OnCloseButton(false);
    EXPECT_THAT(WatchBanners(), ElementsAre(TitleOf("400001"), TitleOf("500001") + " *"));
    Game->Step(60);
    EXPECT_FALSE(Result()->IsFinishResult);
    CloseResult();

    StartEndless();
    Lose();
    WaitFor("NextBanner");
    // One banner for the second game: the two missions of the first aren't announced again.
    EXPECT_EQ(TextOf("MissionTitle"), TitleOf("500002"));
    Game->Press("NextBanner");
    Game->Step(15);
    EXPECT_TRUE(Result()->IsAllUIClose) << "a tap ends a banner, and there is no other";
}

TEST_F(EndlessResultTest, AMissionThatTheTablesLackLosesItsBannerAndTheResultStillCloses) {
    StartEndless();
    // A mission of one game played, met by this game, ahead of the tables' own.
    const MissionDataItem unknown{"499999",
                                  {.Type = static_cast<int>(MissionType::PlayCount), .Value1 = 1}};
    // Placed first, so that its failure comes before the known mission's banner and would hold it
    // up if it stopped the sequence.
    Endless().MissionList.insert(Endless().MissionList.begin(),
                                 Main::Instance()->MissionFactory->CreateMission(unknown));
    Lose();
    EXPECT_THAT(WatchBanners(), ElementsAre(TitleOf("500001") + " *"));
    CloseResult();
    EXPECT_THAT(Logged.Lines(Log::Level::Warning),
                testing::Contains(HasSubstr("no row \"499999\"")));
}

TEST_F(EndlessResultTest, SharingOffersTheTextAndThePicture) {
    StartEndless();
    Result()->OnContribute();
    EXPECT_EQ(Clipboard(), "") << "there is nothing to share during play";

    Lose();
    Game->PressWhenReady("ShareButton", ResultPatience);
    EXPECT_THAT(Clipboard(), testing::AllOf(HasSubstr("\nver.1.100\n"), HasSubstr("https://")));
    // Four line breaks, so the text has five lines.
    EXPECT_EQ(std::ranges::count(Clipboard(), '\n'), 4);
    EXPECT_TRUE(World::FindObject("WithPicture"));
    EXPECT_EQ(TextOf("SavedAt"), (Data.Path() / "result_capture.png").string());
}

TEST_F(EndlessResultTest, ThePictureLeavesOutTheBarsOfAWideWindow) {
    // Started by hand, because the test needs its own window width. The picture is 756 wide
    // although the window has 2000.
    Game.emplace(DriverOptions{
        .Scene = "EndlessPlay", .DataFolder = Data.Path(), .Launch = {.ScreenWidth = 2000}});
    Hand(*Game).WaitForStart();
    Lose();
    EXPECT_EQ(Png::Decode(Files::Read(Data.Path() / "result_capture.png")).Width, 756);
}

TEST_F(EndlessResultTest, APictureThatCantBeWrittenCostsNeitherTheResultNorTheSave) {
    // A folder takes the picture's name, and the folder inside keeps it from being empty, so the
    // file can't be written over it.
    std::filesystem::create_directories(Data.Path() / "result_capture.png" / "in the way");
    StartEndless();
    Lose();
    Game->PressWhenReady("ShareButton", ResultPatience);
    EXPECT_TRUE(World::FindObject("WithoutPicture"));
    Game->PressWhenReady("CloseButton");
    CloseResult();

    StartEndless();
    // The game was counted although its picture failed.
    EXPECT_EQ(Statistics().PlayCount, 1);
}

}  // namespace
}  // namespace Kovra
