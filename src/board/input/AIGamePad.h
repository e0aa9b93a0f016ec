#pragma once

#include "board/input/DelayGamePad.h"

namespace Kovra {

/// The finger that the AI's controller simulates. Some of these reads move it on, so the pad
/// makes each exactly once a frame, in this order.
class IThinkTouch {
public:
    virtual ~IThinkTouch() = default;

    virtual Vector3 ThinkTouchScreenPosition() = 0;
    virtual Vector3 ThinkTouchDownScreenPosition() = 0;
    virtual bool IsThinkTap() = 0;
    virtual bool IsThinkTouch() = 0;
    virtual bool IsThinkTouchUp() = 0;
    virtual bool IsThinkTouchDown() = 0;
    virtual bool IsThinkTouchDrag() = 0;
    virtual bool IsThinkTapPad() = 0;
    virtual bool IsThinkTouchPad() = 0;
    virtual bool IsThinkTouchUpPad() = 0;
    virtual bool IsThinkTouchDownPad() = 0;
};

/// The AI's pad: it records the simulated finger of the controller that owns it. It has no
/// delay, whatever is asked for.
class AIGamePad : public PersistenceGamePad {
public:
    explicit AIGamePad(IThinkTouch& aiPlayerController, int /*delay*/ = 1)
        : _ownerAIPlayerController(aiPlayerController) {}

    void Update() override;

    using DelayGamePad::CreateGamePadData;
    /// Fills a record from the simulated finger without pushing it.
    void CreateGamePadData(GamePadData& record, int fixFrame);
    void UpdateGamePadData() { CreateGamePadData(_gamePadData, GameFixFrame()); }

    float ReleaseTime() const { return 0; }

    bool IsEnablePadInterface = false;

private:
    GamePadData _gamePadData;
    IThinkTouch& _ownerAIPlayerController;
};

}  // namespace Kovra
