#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/singletons/SingletonComponent.h"

namespace Kovra {

struct SoundVolumeData;

/// The one sound service: a looping music source, and the effect sources that effects and voices
/// share. Effects are queued and played at its next update. Every volume is the option record's
/// times a factor, and fades and ducks run on frame time, so that they go on in a pause.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    static constexpr int SoundChannelCount = 32;
    /// Whichever effect source is idle.
    static constexpr int AnyChannel = -1;

    using Clip = std::shared_ptr<Engine::AudioClip>;

    struct SERequestItem {
        Clip AudioClip;
        /// A channel of its own cuts whatever played there.
        int Channel = AnyChannel;
        /// Holds the music at `BGMVolumeCoefficient` for as long as the clip lasts.
        bool IsControlBGM = false;
        float BGMVolumeCoefficient = 1;

        void Describe(Fields& fields);
    };

    struct FadeParam {
        enum class FadeType { None = -1, In, Out, kMax };

        FadeType Type = FadeType::None;
        bool IsBGMFade = false;
        float Time = 1;
        bool IsAutoStop = false;

        void Initialize(FadeType type, bool bgmFade, float time, bool isAutoStop) {
            *this = {type, bgmFade, time, isAutoStop};
        }
    };

    struct ControlVolumeParam {
        enum class TargetType { BGM, SE, Voice, kMax };

        TargetType Target = TargetType::BGM;
        bool IsRunning = false;
        float Coefficient = 1;
        float Time = 1;
    };

    using FadeType = FadeParam::FadeType;
    using TargetType = ControlVolumeParam::TargetType;

    // A request without a clip is ignored, and one that finds no source is dropped.
    void PlaySE(Clip audioClip, int channel = AnyChannel);
    void PlaySE(const SERequestItem& item);
    void PlayVoice(Clip audioClip, int channel = AnyChannel);
    void PlayVoice(const SERequestItem& item);
    /// Each empties its own queue; both stop every effect source.
    void StopAllSE();
    void StopAllVoice();

    /// Starts at the option volume, and leaves a running fade alone.
    void PlayBGM(Clip bgmClip);
    void StopBGM();
    /// The music starts even when the fade is refused.
    void PlayBGMWithFade(Clip bgmClip, float fedeTime, bool overrideFadeStart);
    /// False while another fade runs, unless `overrideFadeStart` cuts that one short.
    bool StartFadeBGM(FadeType fadeType, float fadeTime, bool isAutoStop, bool overrideFadeStart);
    bool IsRunningFade() const { return _fedaRoutine != nullptr; }
    FadeType RunningFadeType() const { return _fadeParam.Type; }

    /// Holds the target at `coefficient` times its option volume, and after `time` seconds returns
    /// it to that volume. False while the target is being held already.
    bool ControlVolume(TargetType type, float time, float coefficient);
    /// Changes the option record, without saving it, and what is sounding.
    void SetVolumeData(TargetType type, float volume);
    float GetVolume(TargetType type) const;
    SoundVolumeData& VolumeData() const;

protected:
    void Awake() override;
    void Update() override;

private:
    /// Null when the request is dropped.
    AudioSource* FindSource(int channel) const;
    /// False when the request is dropped, or its clip can't be played.
    bool Sound(const SERequestItem& item) const;
    void StopEffectSources();
    void ApplyVolume(TargetType type, float coefficient);

    Routine Fade();
    Routine _ControlVolume(TargetType type);

    Ref<AudioSource> _bgmSource;
    std::array<Ref<AudioSource>, SoundChannelCount> _seSourceArray;
    std::vector<SERequestItem> _seRequestList;
    std::vector<SERequestItem> _voiceRequestList;
    FadeParam _fadeParam;
    std::array<ControlVolumeParam, 3> _controlVolumeParamArray{
        {{TargetType::BGM}, {TargetType::SE}, {TargetType::Voice}}};
    Ref<RunningRoutine> _fedaRoutine;
};

}  // namespace Kovra
