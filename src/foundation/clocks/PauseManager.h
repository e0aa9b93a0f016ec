#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/clocks/GameTimer.h"

namespace Kovra {

/// Freezes everything below its roots while the game clock is stopped for a reason that it reacts
/// to. Scripts are always switched off; the three flags add animators, particles, and hiding the
/// renderers and UI graphics. Once the game has ended it lets go, so that the close plays out.
class PauseManager : public Component {
public:
    bool IsHide = false;
    bool IsStopEffect = false;
    bool IsStopAnimation = false;

    void Describe(Fields& fields) override;

    /// Whether the reason of the clock's last stop is one to pause for.
    bool CanPause(const GameTimer& timer) const;
    /// Pauses or resumes to match the clock.
    void Follow(const GameTimer& timer);

protected:
    void Update() override;

private:
    void Pause();
    void Resume();
    void Freeze(const SceneObject& object);
    void Disable(Component& component);
    void StopAnimator(Animator& animator);
    void StopParticles(ParticleSystem& particles);
    void Shrink(SceneObject& object);

    /// Notes how to undo a change, for as long as its target lives.
    template <class T, class Undo>
    void OnResume(T& target, Undo undo);

    std::vector<Ref<SceneObject>> _rootObjects;
    GameTimer::TimerStopType _reactionStopType = GameTimer::TimerStopType::All;
    std::vector<std::function<void()>> _undoSteps;
    bool _isPaused = false;
};

}  // namespace Kovra
