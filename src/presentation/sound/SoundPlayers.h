#pragma once

#include "presentation/sound/SoundManager.h"

namespace Kovra {

/// Starts a scene's music.
class BGMPlayer : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    SoundManager::Clip _bgmAudioClip;
};

/// Plays one effect when it is asked to, or whenever it is enabled. It never ducks the music.
class SEPlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void Play();

protected:
    void OnEnable() override;

private:
    SoundManager::SERequestItem _requestItem;
    bool _autoPlay = false;
};

/// Makes its object stand for a sound, as the argument of an animation event.
class SERequestArgumentBase : public Component {
public:
    /// May be null.
    virtual const SoundManager::SERequestItem* Request() const { return nullptr; }
};

class SERequestArgument : public SERequestArgumentBase {
public:
    void Describe(Fields& fields) override;
    const SoundManager::SERequestItem* Request() const override { return &_request; }

private:
    SoundManager::SERequestItem _request;
};

/// Stands for one of several sounds, picked anew each time.
class MultiSERequestArgument : public SERequestArgumentBase {
public:
    void Describe(Fields& fields) override;
    const SoundManager::SERequestItem* Request() const override;

private:
    std::vector<SoundManager::SERequestItem> _requestArray{1};
};

/// Lets animation events play the sound that an object stands for. It never ducks the music.
class SoundAnimationEvent : public Component {
public:
    void Describe(Fields& fields) override;

    void PlaySE(Ref<SceneObject> obj);
    void PlayVoice(Ref<SceneObject> obj);
    /// Logs an error when the object is null or stands for no sound.
    const SoundManager::SERequestItem* GetRequest(const SceneObject* obj) const;

private:
    std::string GetAttachObjecLog() const;
    static std::string GetObjectNameLog(const SceneObject& obj);
};

}  // namespace Kovra
