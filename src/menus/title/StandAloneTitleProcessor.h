#pragma once

#include "foundation/time/LifeManager.h"
#include "menus/core/MenuProcessorBase.h"

namespace Kovra {

class EndlessGameStartButtonUI;
class LifeUI;

/// The first screen. It shows the lives with their countdown, and spends one on an endless game.
class StandAloneTitleProcessor : public MenuProcessorBase {
public:
    /// The current menu's record must be a `StandAloneTitleData`.
    StandAloneTitleProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);

    /// Unix time, as the life manager knows it.
    double NowTime() const { return _lifeManager.CurrentTime(); }
    /// Whether the time has been obtained; no game starts before.
    bool IsInitialized() const { return _lifeManager.IsInitialized(); }

    void Initlaiize() override;
    Routine ProcessStart() override;
    void ProcessUpdate() override;
    Routine ProcessClose() override;

    void UpdateRecoveryTimeText();
    /// The start is off while no life is left, and until the time is known.
    void SetStartButtonInterfactable();
    void OnStart();
    /// Takes a life and saves. Taking the first of a full stock starts the countdown.
    void UseLife();

private:
    LifeManager _lifeManager;
    Ref<LifeUI> _lifeUI;
    Ref<EndlessGameStartButtonUI> _startButton;
    Ref<Button> _debugButton;
};

}  // namespace Kovra
