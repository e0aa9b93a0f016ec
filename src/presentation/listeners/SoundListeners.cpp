/*
 * Turns game events into music and sound effects played through the sound manager. Each listener
 * looks up the sound for an event's type or count, in a list of rows or an array of slots, and
 * stays silent or uses a default when there is none. The combo and tile listeners may have their
 * clips replaced once, in `Start`, by those picked in a stage editor; events then play whatever
 * the requests hold.
 */
#include "presentation/listeners/SoundListeners.h"

#include "board/game/PacketRecord.h"
#include "engine/core/Fields.h"
#include "engine/services/audio/AudioClip.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/GamePlayScene.h"
#include "tools/stages/DebugStageEditorData.h"

namespace Kovra {

namespace {

using Debug::StageEditor::DebugStageEditorData;

/// Calls `apply` with the sounds chosen in a stage editor, if there are any. A sound that can't be
/// loaded ends the overrides, not the game.
template <class Apply>
void OverrideSounds(Apply apply) {
    const auto editor =
        FindPacketRecord<DebugStageEditorData>(DebugStageEditorData::DEBUG_STAGE_EDITOR_DATA);
    // Without a record, or with its switch off, the clips set on the listener stay in use.
    if (!editor || !editor->IsOverrideSound) return;
    try {
        // Replacements made before an exception stay in force. If the second of four clips fails
        // to load, the first is the editor's and the other three keep their own.
        apply(*editor);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

void ReplaceClip(SoundManager::SERequestItem& request, const std::string& path) {
    // An empty path means no choice was made, and the clip is kept. Only the clip is replaced; the
    // request's other settings stay.
    if (!path.empty()) request.AudioClip = Resources::Load<AudioClip>(path);
}

template <size_t Count>
const ListenerSoundItem* SlotOf(const std::array<const ListenerSoundItem*, Count>& slots,
                                auto type) {
    // The enum's value is the slot number, so the order of an array has to follow its enum. A
    // negative value turns into a huge unsigned one and fails the same range test as one past the
    // end.
    const auto index = static_cast<size_t>(type);
    return index < Count ? slots[index] : nullptr;
}

void Play(const ListenerSoundItem* sound) {
    // An event type without a slot, or with a null one, is silent.
    if (sound) SoundManager::Instance()->PlaySE(sound->SERequest);
}

}  // namespace

void SequenceBGMEventListener::BGMParam::Describe(Fields& fields) {
    fields("SequenceType", SequenceType);
    fields("ControlType", ControlType);
    fields("FedeTime", FedeTime);
    fields("AudioClip", AudioClip);
    fields("OverrideFade", OverrideFade);
}

void SequenceBGMEventListener::Describe(Fields& fields) {
    fields("_bgmParamArray", _bgmParamArray);
}

void SequenceBGMEventListener::OnExecute(IEventParam* param) {
    const auto* event = dynamic_cast<SequenceEventParam*>(param);
    if (!event) return;
    // The first row for the event's type wins, so a second row for the same type would never be
    // used.
    const auto row = std::ranges::find(_bgmParamArray, event->Type, &BGMParam::SequenceType);
    if (row == _bgmParamArray.end()) return;

    SoundManager& sound = *SoundManager::Instance();
    if (row->ControlType == BGMControlType::Play) {
        // `FedeTime` is the fade's length for both kinds of row: here for the music coming in,
        // below for the music going out. A row with any other control type does nothing.
        sound.PlayBGMWithFade(row->AudioClip, row->FedeTime, row->OverrideFade);
    } else if (row->ControlType == BGMControlType::Stop) {
        sound.StartFadeBGM(SoundManager::FadeType::Out, row->FedeTime, true, row->OverrideFade);
    }
}

void SequenceSEEventListener::SEParam::Describe(Fields& fields) {
    fields("SequenceType", SequenceType);
    fields("SERequestItem", SERequestItem);
}

void SequenceSEEventListener::Describe(Fields& fields) {
    fields("_seParamArray", _seParamArray);
}

void SequenceSEEventListener::OnExecute(IEventParam* param) {
    const auto* event = dynamic_cast<SequenceEventParam*>(param);
    if (!event) return;
    const auto row = std::ranges::find(_seParamArray, event->Type, &SEParam::SequenceType);
    // A sequence type without a row plays nothing; unlike combos, sequences have no default sound.
    if (row != _seParamArray.end()) SoundManager::Instance()->PlaySE(row->SERequestItem);
}

void ComboSoundEventListener::ComboSound::Describe(Fields& fields) {
    fields("ComboCount", ComboCount);
    fields("SERequestItem", SERequestItem);
}

void ComboSoundEventListener::Describe(Fields& fields) {
    PlayerEventListenerBase::Describe(fields);
    fields("_comboSoundList", _comboSoundList);
    fields("_defaultComboSound", _defaultComboSound);
}

void ComboSoundEventListener::Start() {
    PlayerEventListenerBase::Start();
    // Runs after the fields are filled in, so the editor's choices win over the listener's own.
    // Each row asks for a file by its own combo count, and the default sound takes the one for
    // other combos.
    OverrideSounds([this](const DebugStageEditorData& editor) {
        for (ComboSound& sound : _comboSoundList) {
            ReplaceClip(sound.SERequestItem, editor.GetComboSoundFilePath(sound.ComboCount));
        }
        ReplaceClip(_defaultComboSound, editor.OtherComboSEFilePath);
    });
}

bool ComboSoundEventListener::CanExec(Kovra::PlayerType userType, EventType eventType) {
    return eventType == EventType::Combo && userType == PlayerType;
}

void ComboSoundEventListener::OnExecute(IEventParam* param) {
    const auto* event = dynamic_cast<ComboEventParam*>(param);
    // Sounds when a combo is made. Its deletion comes as an event of the same class and has to be
    // left out here.
    if (!event || event->Type != ComboEventType::Create) return;
    SoundManager::Instance()->PlaySE(GetComboSound(event->ComboCount));
}

const SoundManager::SERequestItem& ComboSoundEventListener::GetComboSound(int comboCount) const {
    // The count has to match exactly. With rows for 1, 2 and 3, a combo of 4 gets the default
    // sound, not the one for 3.
    const auto row = std::ranges::find(_comboSoundList, comboCount, &ComboSound::ComboCount);
    // Both branches are members of this listener, so the reference stays good after the call,
    // until the list itself is changed.
    return row == _comboSoundList.end() ? _defaultComboSound : row->SERequestItem;
}

void ListenerSoundItem::Describe(Fields& fields) {
    fields("SERequest", SERequest);
}

void TileSoundEventListener::Describe(Fields& fields) {
    PlayerEventListenerBase::Describe(fields);
    fields("_putTileAudioClip", _putTileAudioClip);
    fields("_deleteTileAudioClip", _deleteTileAudioClip);
    fields("_calcelTileAudioClip", _calcelTileAudioClip);
    fields("_rotateTileAudioClip", _rotateTileAudioClip);
}

void TileSoundEventListener::Start() {
    PlayerEventListenerBase::Start();
    OverrideSounds([this](const DebugStageEditorData& editor) {
        ReplaceClip(_putTileAudioClip.SERequest, editor.TetriminoPutSEFilePath);
        ReplaceClip(_deleteTileAudioClip.SERequest, editor.TetriminoDeleteSEFilePath);
        ReplaceClip(_calcelTileAudioClip.SERequest, editor.TetriminoCancelSEFilePath);
        ReplaceClip(_rotateTileAudioClip.SERequest, editor.TetriminoCancelSEFilePath);
    });
}

bool TileSoundEventListener::CanExec(Kovra::PlayerType userType, EventType eventType) {
    // Takes two kinds of event, whose parameters are of different classes. `OnExecute` tells them
    // apart by casting.
    return (eventType == EventType::Tile || eventType == EventType::Tetrimino) &&
           userType == PlayerType;
}

void TileSoundEventListener::OnExecute(IEventParam* param) {
    // The static type of `Type` picks the overload of `GetSoundItem`, and with it the array. The
    // two enums are numbered separately, so a value must not be looked up in the other's array.
    if (const auto* tile = dynamic_cast<TileEventParam*>(param)) Play(GetSoundItem(tile->Type));
    if (const auto* piece = dynamic_cast<TetriminoEventParam*>(param)) {
        Play(GetSoundItem(piece->Type));
    }
}

const ListenerSoundItem* TileSoundEventListener::GetSoundItem(TileEventType type) const {
    return SlotOf(_tileEventAudioClipArray, type);
}

const ListenerSoundItem* TileSoundEventListener::GetSoundItem(TetriminoEventType type) const {
    return SlotOf(_tetriminoEventAudioClipArray, type);
}

void RouletteSoundEventListener::Describe(Fields& fields) {
    PlayerEventListenerBase::Describe(fields);
    fields("_startSERequestItem", _startSERequestItem);
    fields("_stopSERequestItem", _stopSERequestItem);
}

bool RouletteSoundEventListener::CanExec(Kovra::PlayerType userType, EventType eventType) {
    return eventType == EventType::Roulette && userType == PlayerType;
}

void RouletteSoundEventListener::OnExecute(IEventParam* param) {
    const auto* event = dynamic_cast<RouletteEventParam*>(param);
    // A parameter of another class and a roulette event without a sound both end up as null, so
    // one test covers them.
    const auto* sound = event ? GetSound(event->Type) : nullptr;
    if (sound) SoundManager::Instance()->PlaySE(*sound);
}

const SoundManager::SERequestItem* RouletteSoundEventListener::GetSound(
    RouletteEventType type) const {
    if (type == RouletteEventType::Start) return &_startSERequestItem;
    // The pointer leads to a member of this listener; the caller must not delete it.
    return type == RouletteEventType::Stop ? &_stopSERequestItem : nullptr;
}

void HolderSoundEventListener::Describe(Fields& fields) {
    PlayerEventListenerBase::Describe(fields);
    fields("_createItemSound", _createItemSound);
}

bool HolderSoundEventListener::CanExec(Kovra::PlayerType userType, EventType eventType) {
    // These cheap tests come first, so the scene is looked up only for an event that could still
    // play. `_isPlaySe` shuts out further events once one has been taken.
    if (eventType != EventType::Holder || userType != PlayerType || _isPlaySe) return false;
    const auto scene = Main::Instance()->CurrentGamePlayScene();
    // Events that come while there is no enabled game scene are refused here, before `OnExecute`
    // can set the flag, so they don't use up the sound.
    return scene && scene->IsEnabled();
}

void HolderSoundEventListener::OnExecute(IEventParam* param) {
    if (!dynamic_cast<HolderEventParam*>(param)) return;
    // Set only after the parameter's class has been checked, and set even if the slot turns out to
    // hold no sound.
    _isPlaySe = true;
    // The event's own type isn't read: whatever holder event comes first, the sound is the one for
    // a created item.
    Play(GetSoundItem(HolderErventType::CreateHolderItem));
}

const ListenerSoundItem* HolderSoundEventListener::GetSoundItem(HolderErventType type) const {
    return SlotOf(_tileEventAudioClipArray, type);
}

}  // namespace Kovra
