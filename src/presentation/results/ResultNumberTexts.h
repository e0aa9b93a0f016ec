#pragma once

#include "presentation/numbers/NumberTextUI.h"

namespace Kovra {

struct BaseResultData;

/// A text that counts up to one value of the game's result record.
class ResultNumberTextUI : public NumberTextUI {
protected:
    /// A decimal text keeps as many places as it shows; any other drops the fraction.
    void CountTo(int value);
    void CountTo(float value);
    /// Shows the high score, and counts on from there when the score beats it.
    void CountHighScore(const BaseResultData& result);
    /// The value as a whole percent of 1, such as "48%" for 0.48.
    std::string PercentString() const;
    /// Counts to one of the numbers that the single and the versus result both show, if `kind`
    /// names one, and says whether it did.
    template <class Kind>
    bool CountToShared(Kind kind, const BaseResultData& result);

private:
    int Scale() const;
};

/// A number of the single-play result.
class SinglePlayResultNumberTextUI : public ResultNumberTextUI {
public:
    enum class Kind {
        SumScore,
        DesiredScore,
        TimeResult,
        OzonResult,
        SkillResult,
        BoostResult,
        PlayerResult,
        ItemResult,
        Exp,
        Cabas,
        HighScore,
    };

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    /// The ozone as a percent, the rest as the settings say.
    std::string CreateString() const override;

private:
    Kind _pointKind = Kind::SumScore;
};

/// A number of the versus result.
class MultiPlayResultNumberTextUI : public ResultNumberTextUI {
public:
    enum class Kind {
        SumScore,
        PlayerScore,
        EnemyScore,
        DiffScore,
        OzonResult,
        SkillResult,
        BoostResult,
        PlayerResult,
        ItemResult,
        Exp,
        Cabas,
        HighScore,
    };

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    /// The ozone as a percent, the rest as the settings say.
    std::string CreateString() const override;

private:
    Kind _pointKind = Kind::PlayerScore;
};

/// A number of the endless result.
class EndlessPlayResultNumberTextUI : public ResultNumberTextUI {
public:
    enum class Kind { SumScore, Time, HighScore };

    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Kind _pointKind = Kind::SumScore;
};

}  // namespace Kovra
