#pragma once

#include <array>

#include "engine/core/Component.h"

namespace Kovra {

/// One place of a row of digits.
class OneDigitNumberImageUI : public Component {
public:
    static constexpr int NUM_SIZE = 10;

    void Describe(Fields& fields) override;

    virtual float Width() const;
    virtual float Height() const;
    /// A zero is hidden unless `isDispZero` is set.
    virtual void SetNum(float num, bool isDispZero, bool isForceUpdate);
    /// Whether the digit is ready for another value.
    virtual bool IsFinishUpdate() const { return true; }

    /// Its power of ten.
    int DigitNum = 0;
    float CurrentDisplayNum = 0;

protected:
    void Awake() override;
    void ShowOn(Image* image, float num, bool isDispZero);

private:
    std::array<std::shared_ptr<Sprite>, NUM_SIZE> _numberSprites;
    Ref<Image> _showImage;
    Ref<RectTransform> _rect;
};

/// A digit that plays an animation for each value, and takes no other until it is over.
class OneDigitNumberAnmationUI : public OneDigitNumberImageUI {
public:
    void Describe(Fields& fields) override;

    /// With `isForceUpdate` there is no animation.
    void SetNum(float num, bool isDispZero, bool isForceUpdate) override;
    bool IsFinishUpdate() const override { return IsPlaydAniation(); }
    bool IsPlaydAniation() const;
    void SetTrigger(std::string_view name) const;

private:
    Ref<Animator> _numberAnimation;
    std::string _changeNumberAnimationKey;
    Ref<Image> _currentNumImage;
};

}  // namespace Kovra
