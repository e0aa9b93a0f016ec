#pragma once

#include "board/groups/TileGroupDataManager.h"
#include "foundation/resources/CacheResourceBase.h"
#include "foundation/resources/CacheResourceManager.h"
#include "presentation/numbers/ImmediateNumberUI.h"

namespace Kovra {

class GamePlayScene;
class GaugeGuideIconUI;
class RepetitionRateGaugeUI;

/// What a group would score if it were finished now. It jumps, with a bounce, to each new value.
class ForecastScoreUI : public NumberAnimationUI {
public:
    using GroupType = TileGroupDataManager::GroupType;

    static constexpr std::string_view TRIGGER = "Trigger";

    void Describe(Fields& fields) override;
    void Init(PlayerType playerType, GroupType groupType, int groupID);
    /// 0 when there is no such group.
    int TryGetForeCastScore() const;

protected:
    void Update() override;
    bool CurrentNumberUpdate() override { return true; }

private:
    Ref<Animator> _animator;
    int _prevScore = 0;
    PlayerType _playerType = PlayerType::I;
    int _tileGroupID = TileGroupDataManager::EmptyGroupID;
    GroupType _tileGroup = GroupType::WithReadyInSquare;
};

/// The combo clock: a bar for the running second, and an icon for each whole one left.
class ComboTimeGaugeUI : public Component {
public:
    void Describe(Fields& fields) override;

    PlayerType UserType = PlayerType::Unknown;

protected:
    void Update() override;

private:
    Ref<RepetitionRateGaugeUI> _gaugeUI;
    Ref<GaugeGuideIconUI> _gudeIconUI;
};

/// A side's combo count, which bounces when it changes.
class ComboTimeNumberUI : public Component {
public:
    static constexpr std::string_view ANIMATION_TRIGGER = "Trigger";

    void Describe(Fields& fields) override;

    PlayerType UserType = PlayerType::Unknown;
    int ComboUIIndex = -1;

protected:
    void Update() override;
    void OnDisable() override;

private:
    Ref<Animator> _comboAnimation;
    Ref<Text> _uiNumber;
    int _comboCount = 0;
};

/// The pop-up over one of the player's groups: its forecast and, once a combo runs, the count and
/// the clock. It ends with its group or with the game.
class ComboUIController : public CacheResourceBase {
public:
    void Describe(Fields& fields) override;

    void Init(const TileGroupData& group);
    void PositionUpdate(const TileGroupData& group, const GamePlayScene& scene) const;

    void Play() override;
    bool IsEnd() const override { return !_isExistComboGroup || _isAbort; }
    void End() override;

    /// -1 while the pop-up is free.
    int ComboGroupID = TileGroupDataManager::EmptyGroupID;

protected:
    void Update() override;

private:
    void FollowGroup(const GamePlayScene& scene);
    void ShowCombo(bool isShown) const;

    Ref<ComboTimeGaugeUI> _timeGaugeUI;
    Ref<ForecastScoreUI> _forecastScore;
    Ref<ComboTimeNumberUI> _comboCountUI;
    const PlayerType _playerType = PlayerType::I;
    bool _isExistComboGroup = false;
    bool _isAbort = false;
};

/// Opens a pooled pop-up for every group of a side that has none.
class ComboUIManager : public CacheResourceManager {
public:
    void Describe(Fields& fields) override;
    void Play(const TileGroupData& group);

protected:
    void Update() override;

private:
    bool HasPopUp(int groupID) const;

    PlayerType _playerType = PlayerType::I;
};

}  // namespace Kovra
