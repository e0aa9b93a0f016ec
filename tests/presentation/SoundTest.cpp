/*
 * Drives the sound manager of a launched game and checks which clips reach the device and how
 * loud. The tests ask for music, effects or voices, step the game, and read the outcome through
 * Heard, where a volume of -1 stands for a clip that isn't playing. Effects and voices wait for
 * the next step, so looking earlier finds none of them. Fades, ducks, the option volume and mute
 * all act on the music's one volume.
 */
#include "engine/core/Fields.h"
#include "engine/services/Files.h"
#include "engine/services/audio/AudioClip.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/ApplicationTest.h"
#include "foundation/records/GameOptionData.h"
#include "presentation/Heard.h"
#include "presentation/sound/SoundPlayers.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fade = SoundManager::FadeType;
using Target = SoundManager::TargetType;

class SoundTest : public ApplicationTest {
protected:
    SoundTest() { Launch(); }

    static SoundManager& Sound() { return *SoundManager::Instance(); }
    static auto Effect(const std::string& name) {
        return Resources::Load<AudioClip>("Sound/trial/SE/" + name);
    }
    static auto Tune(const std::string& name) {
        return Resources::Load<AudioClip>("Sound/trial/BGM/" + name);
    }
};

TEST_F(SoundTest, RequestsPlayAtTheNextUpdateOnTheSourcesTheyAskFor) {
    Sound().PlayVoice(Effect("Talk"));
    Sound().PlaySE(Effect("Clear"), 5);
    for (const int noChannel : {32, -2}) Sound().PlaySE(Effect("Put"), noChannel);
    Sound().PlaySE(nullptr);
    EventSystem::Get().SoundRequested.Invoke("Sound/trial/SE/Button");
    EXPECT_THAT(Heard::Take(), IsEmpty());
    Game->Step();
    // ElementsAre also fixes the order: Talk was asked for first, yet the effects start ahead of
    // the voice.
    EXPECT_THAT(Heard::Take(), ElementsAre("Clear", "Button", "Talk"));

    Sound().PlaySE(Effect("Win"), 5);
    Game->Step();
    EXPECT_EQ(Heard::Volume("Clear"), -1) << "a channel plays one clip at a time";

    Sound().StopAllVoice();
    for (int i = 0; i < 40; ++i) Sound().PlaySE(Effect("Lose"));
    Game->Step();
    EXPECT_EQ(Heard::Take("Lose").size(), 32u);

    Sound().PlaySE(Effect("Put"), 0);
    // Stopping also drops what still waits: Put was asked for since the last step and must not
    // start in the next.
    Sound().StopAllSE();
    Game->Step();
    EXPECT_THAT(Heard::Device().Playing(), IsEmpty());
}

TEST_F(SoundTest, AFadeIsRefusedUnlessItOverridesTheRunningOne) {
    Sound().PlayBGM(Tune("Title"));
    ASSERT_TRUE(Sound().StartFadeBGM(Fade::Out, 2, true, false));
    // At 60 frames a second this is half of the two-second fade, hence a volume near 0.5.
    Game->Step(60);
    EXPECT_NEAR(Heard::Volume("Title"), 0.5, 0.02);

    // The refusal concerns the fade alone. Map still starts, but under the second that is left of
    // the old fade, and goes silent with it.
    Sound().PlayBGMWithFade(Tune("Map"), 1, false);
    EXPECT_EQ(Sound().RunningFadeType(), Fade::Out);
    Game->Step(62);
    EXPECT_THAT(Heard::Device().Playing(), IsEmpty()) << "the old fade stops the new music";
    EXPECT_EQ(Sound().RunningFadeType(), Fade::None);

    Sound().StartFadeBGM(Fade::Out, 0.5f, true, false);
    Sound().PlayBGMWithFade(Tune("Map"), 1, true);
    EXPECT_LT(Heard::Volume("Map"), 0.05);
    Game->Step(62);
    EXPECT_EQ(Heard::Volume("Map"), 1);

    // A fade of no length is over within the call, without a step.
    Sound().StartFadeBGM(Fade::Out, 0, true, false);
    EXPECT_EQ(Heard::Volume("Map"), -1);
    EXPECT_FALSE(Sound().IsRunningFade());
}

TEST_F(SoundTest, TheMusicReturnsToTheOptionVolumeAfterADuck) {
    Sound().PlayBGM(Tune("Title"));
    Sound().PlaySE({Effect("Clear"), -1, true, 0.25f});
    Game->Step();
    EXPECT_EQ(Heard::Volume("Title"), 0.25f);
    EXPECT_FALSE(Sound().ControlVolume(Target::BGM, 1, 0));

    // The duck scales the option volume instead of replacing it: 0.8 * 0.25 = 0.2. Once Clear has
    // ended, the full 0.8 must be back.
    Sound().SetVolumeData(Target::BGM, 0.8f);
    Game->Step();
    EXPECT_EQ(Heard::Volume("Title"), 0.2f);
    ASSERT_TRUE(Game->StepUntil([] { return Heard::Volume("Clear") < 0; }));
    Game->Step(3);
    EXPECT_EQ(Heard::Volume("Title"), 0.8f);
}

TEST_F(SoundTest, AnEffectThatCantBeReadHoldsNeitherTheMusicNorTheEffectsAfterIt) {
    const std::filesystem::path file = Files::DataFolder() / "noise.ogg";
    Files::Write(file, "not Ogg at all");
    Sound().PlayBGM(Tune("Title"));
    for (int i = 0; i < 2; ++i) {
        // Each round makes a new clip with the same name and file, so the single error expected
        // below means that the failure is reported once, not once per clip.
        Sound().PlaySE({std::make_shared<AudioClip>("Sound/Noise", file), -1, true, 0.25f});
        Sound().PlaySE(Effect("Clear"));
        Game->Step();
    }
    EXPECT_EQ(Heard::Volume("Title"), 1);
    EXPECT_THAT(Heard::Take(), ElementsAre("Title", "Clear", "Clear"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Sound/Noise")));
}

TEST_F(SoundTest, ADraggedVolumeEndsOnItsLastValueAndMuteOnlySilences) {
    Sound().PlayBGM(Tune("Title"));
    Sound().PlaySE(Effect("Clear"));
    for (const float volume : {0.9f, 0.5f}) {
        Sound().SetVolumeData(Target::SE, volume);
        Game->Step();
    }
    Game->Step();
    EXPECT_EQ(Heard::Volume("Clear"), 0.5f);

    for (const bool isMute : {true, false}) {
        Sound().VolumeData().IsMute = isMute;
        Game->Step();
        // Zero rather than -1: a muted clip plays on unheard, so unmuting finds it still there.
        EXPECT_EQ(Heard::Volume("Title"), isMute ? 0 : 1);
        EXPECT_EQ(Heard::Volume("Clear"), isMute ? 0 : 0.5f);
    }
}

TEST_F(SoundTest, AnAnimationEventPlaysWhatItsArgumentStandsFor) {
    const Ref<SceneObject> object = TestHost::Make(R"({"name": "Dancer",
        "components": [{"$type": "SoundAnimationEvent"}],
        "children": [
            {"name": "Either", "components": [{"$type": "MultiSERequestArgument", "_requestArray": [
                {"_audioClip": "Sound/trial/SE/Put"}, {"_audioClip": "Sound/trial/SE/Pick"}]}]},
            {"name": "Empty", "components": [{"$type": "MultiSERequestArgument", "_requestArray": []}]},
            {"name": "Mute"}]})");
    const auto event = object->GetComponent<SoundAnimationEvent>();
    // If both clips are equally likely, thirty calls miss one of them with odds of only 2 / 2^30.
    for (int i = 0; i < 30; ++i) event->PlayVoice(object->Find("Either"));
    Game->Step();
    EXPECT_THAT(Heard::Take(), testing::IsSupersetOf({"Put", "Pick"}));

    // An empty list is a valid way to ask for silence, so only the object without an argument and
    // the missing object log an error.
    for (const char* name : {"Empty", "Mute", "Missing"}) event->PlaySE(object->Find(name));
    Game->Step();
    EXPECT_THAT(Heard::Take(), IsEmpty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Dancer\nSceneObject Name : Mute"), HasSubstr("null の")));
}

}  // namespace
}  // namespace Kovra
