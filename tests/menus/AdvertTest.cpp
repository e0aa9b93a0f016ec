/*
 * Tests what is laid over the game by touching it as a player would: controls are looked up by
 * name among those the event system can reach, then pressed at their position. The fixtures put
 * the component or template under test into the world, and the tests step frames and check what
 * can be reached, which results came back and what the null platform recorded as opened or copied.
 * Showing, hiding and loading take effect over frames, so most checks follow a number of steps.
 */
#include "engine/backend/null/NullPlatform.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/assets/Sprite.h"
#include "engine/services/Files.h"
#include "engine/services/Png.h"
#include "engine/services/Resources.h"
#include "engine/services/Settings.h"
#include "engine/services/Touches.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "menus/adverts/ADSManager.h"
#include "menus/adverts/BannerADSManager.h"
#include "menus/adverts/VideoNetBanners.h"
#include "menus/adverts/VideoNetVideoADS.h"
#include "menus/social/ReviewRequest.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Works what is laid over the game (adverts, the share sheet, the review prompt) by touches.
class OverlayTest : public EngineTest {
protected:
    // An absent or covered control gives nullopt instead of an error, so a test can also assert
    // that something cannot be pressed.
    static std::optional<Vector2> Reach(std::string_view name) {
        for (const ReachableControl& control : EventSystem::Get().ReachableControls()) {
            if (control.Object->Name == name) return control.Position;
        }
        return std::nullopt;
    }

    // The 30 frames beforehand let a control that is still on its way appear. If none has that
    // name, value() throws and the test ends there. The two frames after the release let the press
    // take effect.
    void Press(std::string_view name) {
        Step(30);
        Touches::Press(Reach(name).value());
        Touches::Release();
        Step(2);
    }

    template <class T>
    static Ref<T> Add() {
        return SceneObject::Create("Test")->AddComponent<T>();
    }

    static void Open(std::string_view path) { Instantiate(Resources::Load<Template>(path)); }

    NullPlatform& System = dynamic_cast<NullPlatform&>(Platform::Get());
};

class BannerTest : public OverlayTest {
protected:
    BannerTest() { Open("Scene/Common/ADS/BannerADSManager"); }

    static void Show(SceneType screen) { BannerADSManager::Instance()->ShowBanner(screen); }
    static void Hide(SceneType screen) { BannerADSManager::Instance()->HideBanner(screen); }

    // Returns on the first frame that shows the banner, while a false answer has waited through
    // all five frames, which leaves a late banner time to turn up.
    bool IsSeenSoon() {
        for (int frame = 0; frame < 5; ++frame) {
            Step();
            if (Reach("BannerButton")) return true;
        }
        return false;
    }
};

TEST_F(BannerTest, AScreensBannerShowsAtTheBottomOpensItsPageAndHides) {
    Show(SceneType::Title);
    EXPECT_FALSE(IsSeenSoon());

    Show(SceneType::MissionList);
    ASSERT_TRUE(IsSeenSoon());
    // The log must name the unit of the screen that asked.
    EXPECT_TRUE(Logged.Contains(Settings::Text("MissionListAdUnitID")));
    EXPECT_LT(Reach("BannerButton")->y, 100);
    Press("BannerButton");
    EXPECT_THAT(System.OpenedUrls, ElementsAre(Settings::Text("SiteURL")));

    // Hiding on behalf of another screen leaves the banner of this one alone.
    Hide(SceneType::StandAloneTitle);
    EXPECT_TRUE(IsSeenSoon());
    Hide(SceneType::MissionList);
    EXPECT_FALSE(IsSeenSoon());
    // No frame runs between this and the check: a banner that has been loaded once is back
    // immediately.
    Show(SceneType::MissionList);
    EXPECT_TRUE(Reach("BannerButton"));
}

TEST_F(BannerTest, TheLastWordBeforeTheBannerLoadsDecides) {
    // No frame runs between showing and hiding, so the banner has not loaded yet when it is called
    // off.
    Show(SceneType::StandAloneTitle);
    Hide(SceneType::StandAloneTitle);
    EXPECT_FALSE(IsSeenSoon());

    // Two requests are under way for one screen here. They must end in a single banner, which one
    // hide then removes.
    Show(SceneType::MissionList);
    Hide(SceneType::MissionList);
    Show(SceneType::MissionList);
    EXPECT_TRUE(IsSeenSoon());
    Hide(SceneType::MissionList);
    EXPECT_FALSE(IsSeenSoon()) << "the first request left a banner behind";
}

class VideoTest : public OverlayTest {
protected:
    void ShowAd() {
        Video->ShowAd([this](ShowResult result) { Results.push_back(result); });
    }

    Ref<VideoNetVideoADS> Video = Add<VideoNetVideoADS>();
    std::vector<ShowResult> Results;
};

TEST_F(VideoTest, AVideoWaitsForTheNetworkAndFinishesAfterFiveSeconds) {
    ShowAd();
    Step(100);
    EXPECT_FALSE(Reach("SkipButton"));

    // The video that has been waiting starts once this exists. At 60 frames a second its five
    // seconds are 300 frames: it still plays after 290 and has ended after 350.
    const ADSManager network;
    Step(290);
    EXPECT_TRUE(Reach("SkipButton"));
    EXPECT_THAT(Results, IsEmpty());
    Step(60);
    EXPECT_THAT(Results, ElementsAre(ShowResult::Finished));
    EXPECT_FALSE(Reach("SkipButton"));
}

TEST_F(VideoTest, ASkippedVideoSaysSoOnceAndASecondOneMeanwhileFails) {
    const ADSManager network;
    // The second call fails while the first is pending, which is why Failed comes before Skipped
    // in the results.
    ShowAd();
    ShowAd();
    Press("SkipButton");
    // Longer than a whole video, so a further result from the skipped one would show up.
    Step(400);
    EXPECT_THAT(Results, ElementsAre(ShowResult::Failed, ShowResult::Skipped));
}

TEST_F(VideoTest, NobodyIsCalledWithoutAVideoOrAfterTheCallerHasGone) {
    const ADSManager network;
    ShowAd();
    // The component that asked is gone before its video ends, and its callback must then stay
    // silent.
    Destroy(&Video->Object());
    Step(400);

    // This placement has no video to show, and the caller gets no result at all, not even Failed.
    Video =
        Make(R"({"name":"Ad","components":[{"$type":"VideoNetVideoADS","_placementId":"banner"}]})")
            ->GetComponent<VideoNetVideoADS>();
    ShowAd();
    Step(400);
    EXPECT_THAT(Results, IsEmpty());
}

TEST_F(VideoTest, TheVideoNetworksBannerGoesOnlyWithTheComponentThatTakesItAway) {
    const ADSManager network;
    const auto isSeenAfter = [&](Component* shower) {
        Step(2);
        EXPECT_TRUE(Reach("BannerButton"));
        Destroy(shower);
        Step(2);
        return Reach("BannerButton").has_value();
    };
    // The component that leaves its banner behind comes last, since that banner would spoil the
    // check of the other.
    EXPECT_FALSE(isSeenAfter(Add<VideoNetBannerADS>()));
    EXPECT_TRUE(isSeenAfter(Add<BannerAds>()));
}

TEST_F(OverlayTest, SharingShowsThePictureAndCopiesTheText) {
    const std::filesystem::path file = Files::DataFolder() / "shot.png";
    // The unusual size of 6 by 8 identifies the picture when the preview is measured.
    Files::Write(file, Png::Encode(Bitmap::Filled(6, 8, {})));
    ShareSheet::Get().Open("スコア", "https://kovra.example/", file);
    EXPECT_EQ(System.ClipboardText, "スコア\nhttps://kovra.example/");
    EXPECT_EQ(World::FindObject("Preview")->GetComponent<Image>()->Sprite->Size(), Vector2(6, 8));
    Press("CloseButton");
    EXPECT_FALSE(Reach("CloseButton"));

    // A file that cannot be decoded costs the preview, not the sheet, and an empty address adds no
    // line break to the text.
    Files::Write(file, "no picture");
    ShareSheet::Get().Open("text alone", "", file);
    EXPECT_EQ(System.ClipboardText, "text alone");
    EXPECT_FALSE(World::FindObject("Preview"));
    Step(30);
    EXPECT_TRUE(Reach("CloseButton"));
}

TEST_F(OverlayTest, TheReviewPromptShowsOnlyWhenAskedAndKeepsTheAnswer) {
    Open("Scene/Common/RequestReview");
    const Ref<ReviewRequest> prompt = ReviewRequest::Instance();
    EXPECT_FALSE(prompt->TryRequest());
    Step(30);
    EXPECT_FALSE(Reach("YesButton"));

    for (const auto& [button, answer] : {std::pair{"YesButton", true}, {"NoButton", false}}) {
        // The routine needs a component to run on, and the reference turns false when the routine
        // has ended, here by the press of an answer.
        const Ref<RunningRoutine> asking =
            Add<Component>()->StartRoutine(prompt->AskReviewRequest());
        Step(10);
        EXPECT_TRUE(asking);
        Press(button);
        Step();
        EXPECT_FALSE(asking);
        EXPECT_EQ(prompt->HasAgreed(), answer);
    }

    // There is no store page until the setting has an ID, which is then appended as a query.
    EXPECT_EQ(prompt->GetStoreURL(), std::nullopt);
    Settings::Get().Values["AppStoreID"] = "kovra";
    EXPECT_EQ(prompt->GetStoreURL(), Settings::Text("StoreDetailsURL") + "?id=kovra");
}

}  // namespace
}  // namespace Kovra
