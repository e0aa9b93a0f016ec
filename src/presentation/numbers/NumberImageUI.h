#pragma once

#include "engine/core/Component.h"
#include "presentation/numbers/Digits.h"

namespace Kovra {

/// A number in pictures, with a layout of its own for each count of digits. A digit that changes
/// turns over; when the count changes, one layout dies while the other spawns. A subclass sets
/// `_currentNumber` in its `UIUpdate` and then calls this one's.
class NumberImageUI : public Component {
public:
    enum class Step { unactive, singlePositionChange, doublePositionChange };

    static constexpr std::string_view TRIGGER_SWITCH = "ImageSwitchTrigger";
    static constexpr std::string_view TRIGGER_DEATH = "ImageDeathTrigger";
    static constexpr std::string_view TRIGGER_SPAWN = "ImageSpawnTrigger";

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Update() final { UIUpdate(); }

    virtual void UIUpdate();
    virtual void UpdateStep();
    virtual void UpdateIsChanging();
    virtual void UpdateTimeCountPosition();
    virtual void UpdateAnimatorList();
    virtual void UpdateNumberImageOfTemplates();

    /// Entry k - 1 is the layout for k digits, whose child i shows the digit of 10^i.
    std::vector<Ref<SceneObject>> _countPositions;
    /// False during the first pass, at the start.
    bool _isUpdate = false;
    int _currentNumber = 0;
    int _preNumber = 0;
    std::vector<int> _currentDigitValue;
    std::vector<int> _preDigitValue;
    /// The layout that is being replaced.
    Ref<SceneObject> _preTimeCountPosition;
    Step _step = Step::unactive;
    bool _isDiedChanging = false;

private:
    Ref<SceneObject> LayoutOf(int digitCount) const { return _countPositions[digitCount - 1]; }
    void ShowLayouts() const;
    void UpdateDigits();

    Digits::Sprites _numberImages;
    int _countStopNumber = 0;
    int _currentDigitCount = 1;
    int _preDigitCount = 1;
    Ref<SceneObject> _currentTimeCountPosition;
    std::vector<Ref<Animator>> _currentTimerAnimators;
    std::vector<Ref<Animator>> _preTimerAnimators;
};

}  // namespace Kovra
