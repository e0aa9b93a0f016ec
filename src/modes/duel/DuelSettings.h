#pragma once

#include "engine/core/Curve.h"

namespace Kovra {

/// The swing of the duel's power gauge. Times are duel seconds, of which two pass each second.
class DuelGameSettingParameter {
public:
    void Describe(Fields& fields);

    const Curve& FullGaugeCurve() const { return _fullGaugeCurve; }
    float ToFullTime() const { return _toFullTime; }
    const Curve& EmptyGaugeCurve() const { return _emptyGaugeCurve; }
    float ToEmptyTime() const { return _toEmptyTime; }
    /// How long the gauge stays full.
    float ServiceTime() const { return _serviceTime; }
    /// How long the player has to stop it.
    float GameTime() const { return _gameTime; }

private:
    Curve _fullGaugeCurve;
    float _toFullTime = 1;
    Curve _emptyGaugeCurve;
    float _toEmptyTime = 1;
    float _serviceTime = 0.5f;
    float _gameTime = 10;
};

/// The course of the result's power numbers. Both follow the opening curve, and then each adds its
/// side's share of the other one.
class DuelResultAniamtionNumberParameter {
public:
    void Describe(Fields& fields);

    const Curve& OpeningMoveCurve() const { return _openingMoveCurve; }
    const Curve& FixResultMoveCurve() const { return _fixResultMoveCurve; }

private:
    Curve _openingMoveCurve;
    Curve _fixResultMoveCurve;
};

}  // namespace Kovra
