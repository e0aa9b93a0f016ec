#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "presentation/sound/SoundManager.h"

namespace Kovra {

/// A text that counts up along a curve, on the clock of the current game or menu. It never counts
/// down.
class NumberTextUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// The value to count up to.
    void SetPoint(int point) { _currentPoint = point; }
    bool IsCounting() const { return _displayPoint < _currentPoint; }
    std::string GetDisplayString() const;

    /// Finishes counts at once, if `IsEnableSkip` allows.
    bool Skip = false;
    bool IsEnableSkip = true;
    /// The seconds that a count takes; with 0 the number jumps.
    float AnimationTime = 3;

protected:
    void Update() override;
    /// The value shown, grouped and with its point as the settings say.
    virtual std::string CreateString() const;

    Ref<Text> _text;
    int _currentPoint = 0;
    /// Below zero at first, so that even a 0 gets written.
    int _displayPoint = -1;
    /// Where the count began.
    int _prePoint = 0;
    bool _isDecimal = false;
    int _decimalPlace = 1;

private:
    bool _displayComma = false;
    int _interval = 3;
    bool _isTimeClock = false;
    Curve _countCurve = Curve::Linear(0, 0, 1, 1);
    /// Played on every frame of a count.
    std::optional<SoundManager::SERequestItem> _seRequest;

    /// The progress of the count, from 0 to 1.
    float _currentFrame = 0;
};

}  // namespace Kovra
