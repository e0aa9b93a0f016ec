#pragma once

#include <memory>

#include "board/holders/HolderStateObserver.h"

namespace Kovra {

class HolderShutterUI;

/// Sparkles when the shutter on its object opens. The sparkle has to destroy itself.
class HolderShutterEffect : public Component, public IHolderStateNortifyReceiver {
public:
    void Describe(Fields& fields) override;
    void PlayHolderOpenEffect();
    void RecieveEvent(HolderStateNortifyType, HolderController&) override {}

protected:
    void Start() override;
    void Update() override;

    virtual void UpdateIsPlayOpenEffect();
    virtual bool IsPlayOpenEffect() const;
    virtual void PlaySe() {}

    Ref<HolderShutterUI> _target;

private:
    std::shared_ptr<Template> _holderOpenEffect;
    Vector3 _scale{1};
    bool _prevIsOpen = false;
};

/// The sparkle of a piece slot, which also raises the event for its chime. While its side has no
/// cool time the shutter never closes, so it sparkles at every use instead.
class TetriminoHolderShutterEffect : public HolderShutterEffect {
public:
    void RecieveEvent(HolderStateNortifyType type, HolderController& controller) override;

protected:
    void UpdateIsPlayOpenEffect() override;
    bool IsPlayOpenEffect() const override;
    void PlaySe() override;

private:
    bool _playOpenEffect = false;
};

}  // namespace Kovra
