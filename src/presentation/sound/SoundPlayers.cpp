/*
 * Four kinds of component hand clips to the sound manager: one at its start, one on request or on
 * being enabled, and one in answer to animation events. An event passes a scene object, and the
 * carrier component on that object supplies the clip and its channel. What plays is thus chosen by
 * the argument and not by the component that receives the event. A null request anywhere on this
 * path means that nothing is played.
 */
#include "presentation/sound/SoundPlayers.h"

#include "engine/core/Fields.h"
#include "engine/services/audio/AudioClip.h"
#include "foundation/random/RandomProvider.h"

namespace Kovra {

void BGMPlayer::Describe(Fields& fields) {
    fields("_bgmAudioClip", _bgmAudioClip);
}

void BGMPlayer::Start() {
    SoundManager::Instance()->PlayBGM(_bgmAudioClip);
}

void SEPlayer::Describe(Fields& fields) {
    fields("_requestItem", _requestItem);
    fields("_autoPlay", _autoPlay);
    fields.Method("Play", this, &SEPlayer::Play);
}

void SEPlayer::Play() {
    // The opening scene wakes before there is a manager.
    if (const auto manager = SoundManager::Instance()) {
        manager->PlaySE(_requestItem.AudioClip, _requestItem.Channel);
    }
}

// Runs at each enabling and not only at the first, so switching the object off and on plays the
// effect again.
void SEPlayer::OnEnable() {
    if (_autoPlay) Play();
}

void SERequestArgument::Describe(Fields& fields) {
    fields("_request", _request);
}

void MultiSERequestArgument::Describe(Fields& fields) {
    fields("_requestArray", _requestArray);
}

// The pointer leads into the component's own array, so it holds only while the component lives and
// the array isn't changed. An empty array gives null, which the event methods pass over without a
// log line.
const SoundManager::SERequestItem* MultiSERequestArgument::Request() const {
    if (_requestArray.empty()) return nullptr;
    const auto count = static_cast<int>(_requestArray.size());
    // The upper bound has to be exclusive: with 3 entries the index is 0, 1 or 2.
    return &_requestArray[RandomProvider::Instance()->GetThreadRandom().Range(0, count)];
}

void SoundAnimationEvent::Describe(Fields& fields) {
    fields.Method("PlaySE", this, &SoundAnimationEvent::PlaySE);
    fields.Method("PlayVoice", this, &SoundAnimationEvent::PlayVoice);
}

void SoundAnimationEvent::PlaySE(Ref<SceneObject> obj) {
    if (const auto* request = GetRequest(obj)) {
        SoundManager::Instance()->PlaySE(request->AudioClip, request->Channel);
    }
}

void SoundAnimationEvent::PlayVoice(Ref<SceneObject> obj) {
    if (const auto* request = GetRequest(obj)) {
        SoundManager::Instance()->PlayVoice(request->AudioClip, request->Channel);
    }
}

const SoundManager::SERequestItem* SoundAnimationEvent::GetRequest(const SceneObject* obj) const {
    if (!obj) {
        Log::Error("null のオブジェクトが引数として渡されました. 再生を中断します.\n{}",
                   GetAttachObjecLog());
        return nullptr;
    }
    // The lookup is by the base type, so fixed and random carriers are served alike.
    if (const auto carrier = obj->GetComponent<SERequestArgumentBase>()) return carrier->Request();
    Log::Error("SERequestItem が付随していないSceneObject引数です. 再生を中断します.\n{}{}",
               GetAttachObjecLog(), GetObjectNameLog(*obj));
    return nullptr;
}

std::string SoundAnimationEvent::GetAttachObjecLog() const {
    return "SoundAnimationEventがアタッチされたオブジェクト : " + Object().Name + "\n";
}

// Takes a reference, so GetRequest may call it only past its null check.
std::string SoundAnimationEvent::GetObjectNameLog(const SceneObject& obj) {
    return "SceneObject Name : " + obj.Name + "\n";
}

}  // namespace Kovra
