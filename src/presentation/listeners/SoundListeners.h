#pragma once

#include <array>
#include <vector>

#include "foundation/events/EventListenerBase.h"
#include "presentation/sound/SoundManager.h"

namespace Kovra {

/// Starts and stops the music as a game moves through its sequence.
class SequenceBGMEventListener : public EventListenerBase {
public:
    enum class BGMControlType { Play, Stop, None };

    struct BGMParam {
        SequenceEventType SequenceType = SequenceEventType::EarlyStart;
        BGMControlType ControlType = BGMControlType::None;
        float FedeTime = 0;
        SoundManager::Clip AudioClip;
        bool OverrideFade = false;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    bool CanExec(PlayerType, EventType type) override { return type == EventType::Sequence; }
    void OnExecute(IEventParam* param) override;

private:
    std::vector<BGMParam> _bgmParamArray{static_cast<size_t>(SequenceEventType::kMax)};
};

/// Plays a jingle as a game moves through its sequence.
class SequenceSEEventListener : public EventListenerBase {
public:
    struct SEParam {
        SequenceEventType SequenceType = SequenceEventType::EarlyStart;
        SoundManager::SERequestItem SERequestItem;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    bool CanExec(PlayerType, EventType type) override { return type == EventType::Sequence; }
    void OnExecute(IEventParam* param) override;

private:
    std::vector<SEParam> _seParamArray{static_cast<size_t>(SequenceEventType::kMax)};
};

/// Plays a sound for each step of a side's combo. A stage editor's sounds replace its own.
class ComboSoundEventListener : public PlayerEventListenerBase {
public:
    struct ComboSound {
        int ComboCount = 0;
        SoundManager::SERequestItem SERequestItem;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    bool CanExec(Kovra::PlayerType userType, EventType eventType) override;
    void OnExecute(IEventParam* param) override;
    const SoundManager::SERequestItem& GetComboSound(int comboCount) const;

protected:
    void Start() override;

private:
    std::vector<ComboSound> _comboSoundList;
    SoundManager::SERequestItem _defaultComboSound;
};

/// A sound among a listener's settings.
struct ListenerSoundItem {
    SoundManager::SERequestItem SERequest;

    void Describe(Fields& fields);
};

/// Plays the sounds of a side's pieces and cells. A stage editor's sounds replace its own.
class TileSoundEventListener : public PlayerEventListenerBase {
public:
    using SoundItem = ListenerSoundItem;

    void Describe(Fields& fields) override;
    bool CanExec(Kovra::PlayerType userType, EventType eventType) override;
    void OnExecute(IEventParam* param) override;

    /// Null for an event without a sound.
    const SoundItem* GetSoundItem(TileEventType type) const;
    const SoundItem* GetSoundItem(TetriminoEventType type) const;

protected:
    void Start() override;

private:
    SoundItem _putTileAudioClip;
    SoundItem _deleteTileAudioClip;
    SoundItem _calcelTileAudioClip;
    SoundItem _rotateTileAudioClip;
    std::array<const SoundItem*, 2> _tileEventAudioClipArray{&_deleteTileAudioClip};
    std::array<const SoundItem*, 4> _tetriminoEventAudioClipArray{
        &_putTileAudioClip, &_calcelTileAudioClip, &_rotateTileAudioClip};
};

/// Plays the sounds of a side's item roulette.
class RouletteSoundEventListener : public PlayerEventListenerBase {
public:
    void Describe(Fields& fields) override;
    bool CanExec(Kovra::PlayerType userType, EventType eventType) override;
    void OnExecute(IEventParam* param) override;
    /// Null for an event without a sound.
    const SoundManager::SERequestItem* GetSound(RouletteEventType type) const;

private:
    SoundManager::SERequestItem _startSERequestItem;
    SoundManager::SERequestItem _stopSERequestItem;
};

/// Chimes when a side's slots open during play: once, however many open together.
class HolderSoundEventListener : public PlayerEventListenerBase {
public:
    using SoundItem = ListenerSoundItem;

    void Describe(Fields& fields) override;
    bool CanExec(Kovra::PlayerType userType, EventType eventType) override;
    void OnExecute(IEventParam* param) override;
    const SoundItem* GetSoundItem(HolderErventType type) const;

protected:
    void Update() override { _isPlaySe = false; }

private:
    SoundItem _createItemSound;
    std::array<const SoundItem*, 1> _tileEventAudioClipArray{&_createItemSound};
    bool _isPlaySe = false;
};

}  // namespace Kovra
