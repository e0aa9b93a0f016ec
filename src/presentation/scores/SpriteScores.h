#pragma once

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "foundation/application/PlayerType.h"
#include "presentation/numbers/Digits.h"

namespace Kovra {

/// A side's score as an odometer: it rises by one for each roll of the ones digit.
class AnimationScoreUI : public Component {
public:
    static constexpr std::string_view TRIGGER = "scoreTrigger";

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void RollTo(int score);

    PlayerType _referenceUser = PlayerType::Unknown;
    /// From the ones up. Each shows the outgoing figure, and its first child the new one.
    std::vector<Ref<SceneObject>> _digitValueNumberTemplates;
    Digits::Sprites _numberImages;

    int _currentScore = 0;
    int _displayScore = 0;
    int _counterStopScore = 0;
    std::vector<int> _digitValue;
    std::vector<Ref<Animator>> _scoreAnimatiors;
};

/// A number padded with zeros that counts up along a curve, on the game clock.
class NumberSpriteUI : public Component {
public:
    void Describe(Fields& fields) override;

    PlayerType ReferenceUser() const { return _referenceUser; }
    virtual int GetTargetNumber() const { return 0; }

protected:
    void Start() override;
    void Update() override;

private:
    void DrawDigits() const;

    PlayerType _referenceUser = PlayerType::Unknown;
    float _time = 5;
    Curve _countCurve = Curve::Linear(0, 0, 1, 1);
    /// From the ones up.
    std::vector<Ref<SceneObject>> _digitValueNumberTemplates;
    Digits::Sprites _numberImages;

    int _currentNumber = 0;
    int _prevNumber = 0;
    int _counterStopNumber = 0;
    float _animationTime = 0;
    int _displayScore = 0;
};

/// Counts after a side's score.
class ScoreSpriteUI : public NumberSpriteUI {
public:
    int GetTargetNumber() const override;
};

/// A side's total, which is its score.
class SumScoreUI : public ScoreSpriteUI {};

/// Counts after a side's high score.
class HighScoreSpriteUI : public NumberSpriteUI {
public:
    int GetTargetNumber() const override;
};

}  // namespace Kovra
