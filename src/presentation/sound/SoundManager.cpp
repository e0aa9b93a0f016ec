/*
 * Plays music, effects and voices through sources that `Awake` creates. Requests for effects and
 * voices wait in two queues until `Update` empties them, effects first, while music starts at
 * once. Volumes go through `ApplyVolume`, which multiplies a factor by the option record's value.
 * Fades and holds are routines that write the music's volume frame by frame, so both can act on it
 * at the same time.
 */
#include "presentation/sound/SoundManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/services/audio/AudioClip.h"
#include "engine/services/audio/AudioSource.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/application/Main.h"
#include "foundation/records/GameOptionData.h"

namespace Kovra {

namespace {

/// Where a fade begins, both in seconds and as a share of the volume.
constexpr float FadeFloor = 0.001f;

/// In the order of `TargetType`.
constexpr float SoundVolumeData::*Volumes[] = {&SoundVolumeData::BGM, &SoundVolumeData::SE,
                                               &SoundVolumeData::VOICE};

void Silence(AudioSource& source) {
    source.Stop();
    source.Clip = nullptr;
}

}  // namespace

void SoundManager::SERequestItem::Describe(Fields& fields) {
    fields("_audioClip", AudioClip);
    fields("_channel", Channel);
    fields("_controlBGM", IsControlBGM);
    fields("_bgmVolumeCoefficient", BGMVolumeCoefficient);
}

void SoundManager::Awake() {
    // When registration fails, no sources are made, and the null music source makes `Update`
    // return early.
    if (!RegisterPermanent()) return;
    _bgmSource = Object().AddComponent<AudioSource>();
    _bgmSource->Loop = true;
    for (auto& source : _seSourceArray) source = Object().AddComponent<AudioSource>();
    // This reads the option record, so `Main` must already hold one.
    ApplyVolume(TargetType::BGM, 1);
    ApplyVolume(TargetType::SE, 1);

    EventSystem::Get().SoundRequested.AddListener(
        this, [this](const std::string& path) { PlaySE(Resources::Load<AudioClip>(path)); });
}

void SoundManager::Update() {
    if (!_bgmSource) return;
    const bool isMute = VolumeData().IsMute;
    _bgmSource->SetMute(isMute);
    for (const auto& source : _seSourceArray) source->SetMute(isMute);

    // The queue is emptied before its requests are played, so a request added meanwhile waits for
    // the next update.
    for (const SERequestItem& item : std::exchange(_seRequestList, {})) {
        if (!Sound(item) || !item.IsControlBGM) continue;
        // A 2 second clip with coefficient 0.3 holds music of option volume 0.5 at 0.15 for about
        // 2 seconds. A second hold is refused meanwhile and doesn't lengthen the first.
        ControlVolume(TargetType::BGM, item.AudioClip->Length(), item.BGMVolumeCoefficient);
    }
    for (const SERequestItem& item : std::exchange(_voiceRequestList, {})) Sound(item);
}

void SoundManager::PlaySE(Clip audioClip, int channel) {
    PlaySE(SERequestItem{std::move(audioClip), channel});
}

void SoundManager::PlaySE(const SERequestItem& item) {
    if (item.AudioClip) _seRequestList.push_back(item);
}

void SoundManager::PlayVoice(Clip audioClip, int channel) {
    PlayVoice(SERequestItem{std::move(audioClip), channel});
}

void SoundManager::PlayVoice(const SERequestItem& item) {
    if (item.AudioClip) _voiceRequestList.push_back(item);
}

void SoundManager::StopAllSE() {
    // Without this, effects requested since the last update would still sound at the next one.
    _seRequestList.clear();
    StopEffectSources();
}

void SoundManager::StopAllVoice() {
    _voiceRequestList.clear();
    StopEffectSources();
}

void SoundManager::StopEffectSources() {
    for (const auto& source : _seSourceArray) Silence(*source);
}

AudioSource* SoundManager::FindSource(int channel) const {
    // A numbered channel is returned even while it is busy; only `AnyChannel` looks for an idle
    // source.
    if (channel >= 0 && channel < SoundChannelCount) return _seSourceArray[channel];
    if (channel != AnyChannel) return nullptr;
    const auto idle = std::ranges::find_if(
        _seSourceArray, [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
    return idle == _seSourceArray.end() ? nullptr : idle->Get();
}

bool SoundManager::Sound(const SERequestItem& item) const {
    AudioSource* source = FindSource(item.Channel);
    if (!source) return false;
    if (item.Channel == AnyChannel) {
        source->PlayOneShot(item.AudioClip);
    } else {
        source->Clip = item.AudioClip;
        source->Play();
    }
    // `Update` lowers the music only for a clip that the device can play.
    return AudioDevice::Get().CanPlay(*item.AudioClip);
}

void SoundManager::PlayBGM(Clip bgmClip) {
    StopBGM();
    _bgmSource->Clip = std::move(bgmClip);
    // A fade-out may have left the source at volume 0.
    ApplyVolume(TargetType::BGM, 1);
    _bgmSource->SetMute(VolumeData().IsMute);
    _bgmSource->Play();
}

void SoundManager::StopBGM() {
    Silence(*_bgmSource);
}

void SoundManager::PlayBGMWithFade(Clip bgmClip, float fedeTime, bool overrideFadeStart) {
    PlayBGM(std::move(bgmClip));
    // If this is refused, the running fade carries on over the new music.
    StartFadeBGM(FadeType::In, fedeTime, false, overrideFadeStart);
}

bool SoundManager::StartFadeBGM(FadeType fadeType, float fadeTime, bool isAutoStop,
                                bool overrideFadeStart) {
    if (IsRunningFade() && !overrideFadeStart) return false;
    // The old routine has to stop before `_fadeParam` changes, because `Fade` reads it at every
    // step.
    StopRoutine(_fedaRoutine);
    _fadeParam.Initialize(fadeType, true, fadeTime, isAutoStop);
    _fedaRoutine = StartRoutine(Fade());
    return true;
}

Routine SoundManager::Fade() {
    const bool isOut = _fadeParam.Type == FadeType::Out;
    // A time of 0 skips the loop, and with it the division by that time.
    for (float elapsed = FadeFloor; elapsed <= _fadeParam.Time;) {
        elapsed += Time::DeltaTime();
        // At 0.5 of 2 seconds the share is 0.25, so a fade-out is at 0.75. The last pass goes
        // beyond the time and is clamped to 1, which ends the fade on exactly full or zero volume.
        const float share = std::clamp(elapsed / _fadeParam.Time, FadeFloor, 1.0f);
        ApplyVolume(TargetType::BGM, isOut ? 1 - share : share);
        co_await NextFrame{};
    }
    if (isOut && _fadeParam.IsAutoStop) StopBGM();
    _fadeParam.Type = FadeType::None;
}

bool SoundManager::ControlVolume(TargetType type, float time, float coefficient) {
    ControlVolumeParam& control = _controlVolumeParamArray.at(static_cast<size_t>(type));
    if (control.IsRunning) return false;
    control.Coefficient = coefficient;
    control.Time = time;
    StartRoutine(_ControlVolume(type));
    return true;
}

Routine SoundManager::_ControlVolume(TargetType type) {
    ControlVolumeParam& control = _controlVolumeParamArray[static_cast<size_t>(type)];
    control.IsRunning = true;
    // The factor is applied at least once, even for a time of 0.
    for (float elapsed = 0; elapsed <= control.Time;) {
        elapsed += Time::DeltaTime();
        ApplyVolume(control.Target, control.Coefficient);
        co_await NextFrame{};
    }
    // A fade that is still running has the last word on the music.
    if (type != TargetType::BGM || !IsRunningFade()) ApplyVolume(type, 1);
    control.IsRunning = false;
}

void SoundManager::ApplyVolume(TargetType type, float coefficient) {
    const float volume = coefficient * GetVolume(type);
    if (type == TargetType::BGM) _bgmSource->SetVolume(volume);
    // Voices have no sources, and so no volume, of their own.
    if (type != TargetType::SE) return;
    for (const auto& source : _seSourceArray) source->SetVolume(volume);
}

void SoundManager::SetVolumeData(TargetType type, float volume) {
    const auto index = static_cast<size_t>(type);
    if (index >= std::size(Volumes)) return;
    VolumeData().*Volumes[index] = volume;
    // A hold of 0 seconds applies the new volume. If the target is being held already, this is
    // refused, and the running hold takes up the new volume in its next pass.
    ControlVolume(type, 0, 1);
}

float SoundManager::GetVolume(TargetType type) const {
    const auto index = static_cast<size_t>(type);
    return index < std::size(Volumes) ? VolumeData().*Volumes[index] : 0;
}

SoundVolumeData& SoundManager::VolumeData() const {
    return Main::Instance()->GameOptionData->SoundVolume;
}

}  // namespace Kovra
