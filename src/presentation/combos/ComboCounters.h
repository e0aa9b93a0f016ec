#pragma once

#include "foundation/application/PlayerType.h"
#include "presentation/numbers/NumberImageUI.h"

namespace Kovra {

/// Counts the cells of a side's groups, one for each run of its animation, and plays a finish on
/// the last count when they go.
class ComboChainUI : public Component {
public:
    enum class Step { unactive, inCombo, finish };

    static constexpr std::string_view IN_COMBO_ANIMATION_TRIGGER = "ChainUIAnimationTrigger";
    static constexpr std::string_view FINISH_ANIMATION_TRIGGER = "ChainUIFinishAnimationTrigger";

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateStep(int chain);
    bool HasAnimationEnded() const;
    void DrawDigits() const;

    PlayerType _userType = PlayerType::Unknown;
    /// From the ones up.
    std::vector<Ref<SceneObject>> _digitValueNumberTemplates;
    Digits::Sprites _numberImages;

    int _displayNumber = 0;
    /// The last chain that wasn't 0.
    int _preCount = 0;
    Step _step = Step::unactive;
    Ref<Animator> _chainAnimatior;
};

/// A count that its owner sets, as a text that bounces when it changes.
class ComboCountUI : public Component {
public:
    static constexpr std::string_view POPUP_TRIGGER = "Trigger";

    void Describe(Fields& fields) override;

    int ComboCount = 0;
    int PrevComboCount = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Ref<Animator> _comboAnimation;
    Ref<Text> _uiNumber;
};

/// A group's forecast in digits that change without turning over. The whole bounces instead, also
/// when its parent is moved.
class ComboScoreUI : public NumberImageUI {
public:
    static constexpr std::string_view TRIGGER = "Trigger";
    /// In place of a group's id: show 0, or keep showing what the group scores without the preview.
    static constexpr int NoGroup = -2;
    static constexpr int LastGroup = -1;

    void Describe(Fields& fields) override;

    PlayerType UserType = PlayerType::Unknown;
    /// The id of the group.
    int ComboUIIndex = 0;
    Vector3 PrePos;

protected:
    void UIUpdate() override;
    void UpdateIsChanging() override { _isDiedChanging = false; }
    void UpdateTimeCountPosition() override;
    void UpdateAnimatorList() override {}
    void UpdateNumberImageOfTemplates() override;

private:
    void ReadForecast();

    Ref<Animator> _animator;
    Vector3 _nowPos;
    int _realNumber = 0;
};

}  // namespace Kovra
