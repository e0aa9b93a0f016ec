#pragma once

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

class OneDigitNumberImageUI;

/// A row of digits that follows a source value. This one jumps to it; subclasses ease or step.
class ImmediateNumberUI : public Component {
public:
    enum class AlignmentType { Right, Center, Left };

    void Describe(Fields& fields) override;

    /// The value to reach.
    virtual int SourceNum() const { return _sourceNum; }
    virtual void SetSourceNum(int number) { _sourceNum = number; }
    /// Shows the number at once.
    virtual void SetNum(int number);

    /// The value shown, and the one that it is heading for.
    int CurrentNum = 0;
    int TargetNum = 0;

protected:
    void Start() override { DrawDigits(); }
    void Update() override;

    virtual void TargetNumberUpdate();
    /// True when the digits have to be drawn again.
    virtual bool CurrentNumberUpdate();
    virtual bool CanUpdateTargetNum() const;

    bool HasNewTarget() const { return SourceNum() != TargetNum && CanUpdateTargetNum(); }

    /// From the ones up.
    std::vector<Ref<OneDigitNumberImageUI>> _digits;

private:
    void DrawDigits() const;
    void AlignDigits() const;

    int _sourceNum = 0;
    /// Places up to this one show a leading zero; with -1 the number 0 shows nothing.
    int _displayDigitZeroCount = 0;
    bool _isAlignUI = false;
    float _padding = 0;
    AlignmentType _alignmentType = AlignmentType::Right;
};

/// Eases from the value shown to each new source value, on the game clock.
class LerpNumberUI : public ImmediateNumberUI {
public:
    void Describe(Fields& fields) override;

    /// Where the ease began.
    float PrevNum = 0;

protected:
    void Update() override;
    void TargetNumberUpdate() override;
    bool CurrentNumberUpdate() override;

private:
    Curve _countCurve = Curve::Linear(0, 0, 1, 1);
    float _time = 3;
    float _elapsedTime = 0;
};

/// Steps towards the source. Each step waits for `_notSkipTime` and for the digits' animations.
class NumberAnimationUI : public ImmediateNumberUI {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;
    void TargetNumberUpdate() override;
    bool CurrentNumberUpdate() override;
    bool CanUpdateTargetNum() const override;

private:
    int StepTowards(int from, int to) const;

    float _notSkipTime = 0;
    float _increaseNum = 1;
    float _elapsedTime = 0;
};

/// Counts up the cells of a side's groups. When they go, the last count plays its finish.
class ChainNumberUI : public NumberAnimationUI {
public:
    static constexpr std::string_view IN_COMBO_ANIMATION_TRIGGER = "ChainUIAnimationTrigger";
    static constexpr std::string_view FINISH_ANIMATION_TRIGGER = "ChainUIFinishAnimationTrigger";

    void Describe(Fields& fields) override;
    int SourceNum() const override { return _currentChainCount; }

protected:
    void Update() override;

private:
    PlayerType _userType = PlayerType::Unknown;
    int _currentChainCount = 0;
    int _prevChainCount = 0;
};

}  // namespace Kovra
