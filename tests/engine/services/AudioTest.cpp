/*
 * Checks sound at two levels. The first fixture plays through an AudioSource into a null device,
 * which records what was played and what still sounds, while Step moves time. The second opens the
 * SDL device directly, without the engine around it, to check decoding ahead, refused clips and
 * many voices at once. In both, a broken clip must cost one log entry and no more than its own
 * sound.
 */
#include <SDL_hints.h>

#include "engine/backend/null/NullAudioDevice.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/services/Files.h"
#include "engine/services/Resources.h"
#include "engine/services/audio/AudioClip.h"
#include "engine/services/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Playback = NullAudioDevice::Playback;

constexpr const char* Tone = "Sound/Test/HalfSecond";

class AudioTest : public EngineTest {
protected:
    // Casting to a reference throws if the engine runs on another device, so no test goes on with
    // the wrong one.
    NullAudioDevice& Device = dynamic_cast<NullAudioDevice&>(AudioDevice::Get());
    std::shared_ptr<AudioClip> Clip = Resources::Load<AudioClip>(Tone);
    Ref<AudioSource> Source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, ASourcePlaysForTheClipsLengthUnlessItLoopsOrTheDeviceIsPaused) {
    EXPECT_NEAR(Clip->Length(), 0.5f, 0.01f);
    Source->PlayOneShot(Clip);
    // The clip lasts about 30 frames. The 60 paused ones must not count, so 28 leave it playing
    // and 4 more, 32 in all, end it.
    Step(28);
    Device.SetPaused(true);
    Step(60);
    EXPECT_TRUE(Source->IsPlaying());
    Device.SetPaused(false);
    Step(4);
    EXPECT_FALSE(Source->IsPlaying());

    Source->Clip = Clip;
    Source->Loop = true;
    Source->Play();
    // Two seconds, about four times the clip's length.
    Step(120);
    EXPECT_TRUE(Source->IsPlaying());
}

TEST_F(AudioTest, PlayCutsOnlyTheClipAndVolumeAndMuteReachAllThatSounds) {
    Source->Clip = Clip;
    Source->Play();
    Source->PlayOneShot(Clip);
    Source->Play();
    // Three sounds were started, but the second Play cut off the first. What remains is that
    // second one and the one-shot, which Play leaves alone.
    EXPECT_EQ(Device.PlayCount(Tone), 3);
    EXPECT_THAT(Device.Playing(), SizeIs(2));

    Source->SetMute(true);
    // A volume set while muted stays unheard, yet is remembered and applies to both sounds once
    // the mute is lifted.
    Source->SetVolume(0.25f);
    EXPECT_THAT(Device.Playing(), Each(Field(&Playback::Volume, 0)));
    Source->SetMute(false);
    EXPECT_THAT(Device.Playing(), Each(Field(&Playback::Volume, 0.25f)));

    Destroy(&Source->Object());
    // Destruction takes effect with the frame, and the source's sounds stop with it.
    Step();
    EXPECT_THAT(Device.Playing(), IsEmpty());
}

TEST_F(AudioTest, WhatIsNoSoundIsRefusedByName) {
    EXPECT_THAT([] { AudioClip::Load("settings")->Length(); },
                ThrowsWith("settings is not a sound"));
    EXPECT_THAT([] { AudioClip::Load("Sound/None"); }, ThrowsWith("Sound/None"));
    const std::filesystem::path file = Files::DataFolder() / "noise.ogg";
    Files::Write(file, "not Ogg at all");
    // The error gives the clip's name, not the path of the file behind it.
    EXPECT_THAT([&] { AudioClip("Sound/Noise", file).Length(); }, ThrowsWith("Sound/Noise"));
}

TEST_F(AudioTest, AClipThatCantBeReadIsLoggedOnceAndLeftOut) {
    const std::filesystem::path file = Files::DataFolder() / "noise.ogg";
    Files::Write(file, "not Ogg at all");
    Source->Clip = std::make_shared<AudioClip>("Sound/Noise", file);
    // Each round asks for the broken clip twice and the good one once, so Tone is played twice in
    // all while the noise never reaches the device.
    for (int i = 0; i < 2; ++i) {
        Source->Play();
        Source->PlayOneShot(Source->Clip);
        Source->PlayOneShot(Clip);
    }
    // As when the clip has been let go of and is loaded again.
    Source->PlayOneShot(std::make_shared<AudioClip>("sound/noise", file));
    EXPECT_THAT(Device.Played(), Each(Field(&Playback::Clip, Tone)));
    EXPECT_EQ(Device.PlayCount(Tone), 2);
    // Neither the repeats nor a new clip object, its name in another case, add a second entry.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't read Sound/Noise")));
}

class MixerTest : public LoggedTest {
protected:
    // The hint belongs to the whole process and would otherwise decide the driver for later tests
    // too.
    ~MixerTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    static std::unique_ptr<SdlAudioDevice> OpenOn(const char* driver) {
        // Override priority makes the hint win over an SDL_AUDIODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return SdlAudioDevice::Open();
    }

    Resources Content{TestContentFolders()};
};

TEST_F(MixerTest, NoSoundDeviceIsNoError) {
    // A null device is the answer here, so a machine without sound is no exception to handle.
    EXPECT_EQ(OpenOn("none-of-that-name"), nullptr);
}

TEST_F(MixerTest, AClipThatCantBeDecodedAheadIsLoggedOnceAndLeftOut) {
    const auto device = OpenOn("dummy");
    const TemporaryFolder folder;
    const auto noise = std::make_shared<AudioClip>("Sound/Noise", folder.Path() / "noise.ogg");
    Files::Write(noise->File(), "not Ogg at all");
    // Announces the clip so that it is decoded ahead; its failure must be known by the time
    // TryPlay is asked.
    device->Expect(noise);
    device->Advance(0);
    // Looping or not, the refusal is a null voice, and it adds nothing to the one error already
    // logged.
    for (const bool loop : {false, true}) EXPECT_EQ(device->TryPlay(*noise, 1, loop), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Sound/Noise")));
    EXPECT_THAT(Logged.Lines(Log::Level::Warning), IsEmpty());

    // Not even tried, though the mixer might play it.
    const auto other = std::make_shared<AudioClip>("Sound/Other", folder.Path() / "other.mp3");
    Files::Write(other->File(), std::string(4096, '\xff'));
    // This clip was never announced through Expect, so the refusal must come from TryPlay itself,
    // and again only one error for two tries.
    for (const bool loop : {true, false}) EXPECT_EQ(device->TryPlay(*other, 1, loop), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("The sound is left out: Sound/Other is not a sound"));
}

TEST_F(MixerTest, AnyNumberOfVoicesSoundAndStoppingOneLeavesTheOthers) {
    const auto device = OpenOn("dummy");
    const auto clip = AudioClip::Load(Tone);
    // Declared after the device, so the voices are destroyed before the device they sound on.
    std::vector<std::unique_ptr<Voice>> loops;
    for (int i = 0; i < 40; ++i) loops.push_back(device->Play(*clip, 1, true));

    // Destroying a voice stops it. Two new ones then bring the number back to 40, and neither the
    // stops nor the new starts may silence any of the others.
    loops.erase(loops.begin(), loops.begin() + 2);  // the stream and one channel
    loops.push_back(device->Play(*clip, 1, true));
    loops.push_back(device->Play(*clip, 1, true));
    EXPECT_TRUE(std::ranges::all_of(loops, &Voice::IsPlaying));
}

}  // namespace
}  // namespace Kovra
