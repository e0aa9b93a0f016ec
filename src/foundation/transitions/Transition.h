#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "foundation/transitions/TransitionType.h"

namespace Kovra {

/// One way of covering the screen: a full-screen image whose shader is fed a mask and a value that
/// follows a curve.
class Transition : public Component {
public:
    /// True plays the curve backwards, which covers the screen and blocks touches.
    bool IsFlip = false;
    /// Replaces the set speed unless it is negative.
    float OverrideTimeScale = -1;
    Ref<RawImage> TargetImage;
    Kovra::TransitionType TransitionType = Kovra::TransitionType::ScaleFade;

    void Describe(Fields& fields) override;

    /// One pass, in the direction that `IsFlip` gives.
    Routine Play();
    float GetDeltaTime() const;

protected:
    void Start() override;

private:
    void Cover(bool isCovering) const;
    void Show(float value) const;

    float _defaultTimeScale = 1;
    Curve _curve;
    std::shared_ptr<Texture> _gradationTexture;
    float _timeScale = 1;
};

}  // namespace Kovra
