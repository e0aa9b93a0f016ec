#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// The pause button. One press stops the game and shows the pop-up; the next lets it run.
class PauseUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// What the button does. The pop-up's close button calls it too, to resume.
    void Press() { StartRoutine(PauseRoutine()); }
    void SetActivePopUpWindow(bool isActive) const;

protected:
    /// No game runs yet.
    void Awake() override { SetInteractable(false); }
    void Start() override;
    /// Offers a press only when it would do something, from the frame after the game's update.
    void LateUpdate() override;

private:
    Routine PauseRoutine();
    bool CanPress() const;
    bool IsPopUpShown() const { return _popUpWindowObject && _popUpWindowObject->IsActiveSelf(); }
    void SetInteractable(bool isInteractable) const;

    Ref<SceneObject> _popUpWindowObject;
    Ref<Button> _button;
    /// Without it the game pauses with no pop-up.
    bool _isModal = true;
    /// While a press plays out, it alone sets whether the button takes another.
    bool _isPressing = false;
};

/// The pause pop-up. It leads to the options, and hands them to the player when it is hidden.
class PausePopUpWindowUI : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowOptionWindow();
    void CloseButton();

protected:
    void OnEnable() override { SetInteractable(true); }
    void OnDisable() override;

private:
    void SetInteractable(bool isInteractable) const;

    Ref<Button> _optionWindowButton;
    Ref<Button> _closeButton;
    Ref<SceneObject> _tryvaneOptionWindowUI;
};

/// The question before the player gives up.
class RetireUI : public Component {
public:
    void Describe(Fields& fields) override;

    void OnRetire();
    void SetActivePopUpWindow(bool isActive);

private:
    Ref<SceneObject> _popUpWindowObject;
};

}  // namespace Kovra
