#pragma once

#include "foundation/application/AppDefine.h"
#include "presentation/numbers/ImmediateNumberUI.h"
#include "presentation/numbers/NumberTextUI.h"

namespace Kovra {

/// Counts once up to the saved high score of endless play.
class HighScoreTextUI : public NumberTextUI {
protected:
    void Start() override;
};

/// Counts after a side's score.
class MultiPlayScoreUI : public NumberTextUI {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    PlayerType _type = PlayerType::Unknown;
};

/// Writes the time played into the text on its object.
class PlayTimeTextUI : public Component {
protected:
    void Start() override;
    void Update() override;

private:
    Ref<Text> _text;
};

/// The saved high score of a mode.
class GameRecordeScoreUI : public ImmediateNumberUI {
public:
    void Describe(Fields& fields) override;
    int SourceNum() const override { return GetScore(_gameType); }
    /// 0 for a mode that keeps no record.
    static int GetScore(AppDefine::GameType type);

private:
    AppDefine::GameType _gameType = AppDefine::GameType::Single;
};

/// Eases after a side's score or high score.
class UserStatusScoreUI : public LerpNumberUI {
public:
    enum class ScoreType { CurrentScore, HightScore };

    void Describe(Fields& fields) override;
    int SourceNum() const override { return GetScore(_scoreType, _userType); }
    static int GetScore(ScoreType scoreType, PlayerType userType);

private:
    ScoreType _scoreType = ScoreType::HightScore;
    PlayerType _userType = PlayerType::I;
};

}  // namespace Kovra
