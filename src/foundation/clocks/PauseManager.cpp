#include "foundation/clocks/PauseManager.h"

#include "board/game/CurrentGame.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/core/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/services/audio/AudioSource.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/FindComponent.h"
#include "foundation/scenes/GamePlayScene.h"
#include "foundation/scenes/ProcessorBase.h"
#include "presentation/sound/SoundPlayers.h"

namespace Kovra {
namespace {

template <class... Kinds>
bool IsAnyOf(const Component& component) {
    return (... || dynamic_cast<const Kinds*>(&component));
}

/// What a pause has no business with: it neither moves nor acts by itself. A sound player is
/// among them because switching one on again would sound it once more.
bool IsLeftRunning(const Component& component) {
    return IsAnyOf<AudioSource, BoxCollider, Camera, CanvasGroup, CanvasScaler, Collider2D, Mask,
                   RectTransform, SEPlayer, TimelineDirector>(component);
}

/// Whether the game of the current play scene has ended, and its close is playing out.
bool HasGameEnded() {
    const Ref<GamePlayScene> scene = Main::Instance()->CurrentGamePlayScene();
    return scene && scene->Processor && scene->Processor->IsFinish();
}

}  // namespace

void PauseManager::Describe(Fields& fields) {
    fields("IsHide", IsHide);
    fields("IsStopEffect", IsStopEffect);
    fields("IsStopAnimation", IsStopAnimation);
    fields("_rootObjects", _rootObjects);
    fields("_reactionStopType", _reactionStopType);
}

bool PauseManager::CanPause(const GameTimer& timer) const {
    constexpr auto All = GameTimer::TimerStopType::All;
    return timer.StopType == All || _reactionStopType == All || timer.StopType == _reactionStopType;
}

// A game that ends on time leaves its clock stopped for a reason that every manager reacts to.
// Frozen, its close would wait for ever for the board and the dying Zevirs to settle.
void PauseManager::Update() {
    const GameTimer* clock = CurrentGame::Clock();
    if (!clock) return;
    if (!HasGameEnded()) return Follow(*clock);
    if (_isPaused) Resume();
}

void PauseManager::Follow(const GameTimer& timer) {
    if (!_isPaused && timer.IsStop() && CanPause(timer)) {
        Pause();
    } else if (_isPaused && timer.IsPlay()) {
        Resume();
    }
}

void PauseManager::Pause() {
    _isPaused = true;
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<SceneObject>& root : _rootObjects) {
        if (root) FindComponent::FindFromTypeRecursion(objects, *root);
    }
    for (const Ref<SceneObject>& object : objects) Freeze(*object);
}

void PauseManager::Resume() {
    _isPaused = false;
    for (const auto& undo : std::exchange(_undoSteps, {})) undo();
}

template <class T, class Undo>
void PauseManager::OnResume(T& target, Undo undo) {
    _undoSteps.push_back([target = Ref<T>(&target), undo] {
        if (target) undo(*target);
    });
}

// Each step notes only what it changes, so an object that two roots share is restored correctly.
void PauseManager::Freeze(const SceneObject& object) {
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (const auto animator = component.As<Animator>()) {
            if (IsStopAnimation) StopAnimator(*animator);
        } else if (const auto particles = component.As<ParticleSystem>()) {
            if (IsStopEffect) StopParticles(*particles);
            if (IsHide) Shrink(particles->Object());
        } else if (component.As<Renderer>() || component.As<Graphic>()) {
            // A UI graphic does nothing but draw, so it is hidden only as a renderer is.
            if (IsHide) Disable(*component);
        } else if (component != this && !IsLeftRunning(*component)) {
            Disable(*component);
        }
    }
}

void PauseManager::Disable(Component& component) {
    if (!component.IsEnabled()) return;
    component.SetEnabled(false);
    OnResume(component, [](Component& target) { target.SetEnabled(true); });
}

void PauseManager::StopAnimator(Animator& animator) {
    const float speed = std::exchange(animator.Speed, 0);
    if (speed != 0) OnResume(animator, [speed](Animator& target) { target.Speed = speed; });
}

void PauseManager::StopParticles(ParticleSystem& particles) {
    if (!particles.IsPlaying()) return;
    particles.IsEmissionEnabled = false;
    particles.Pause();
    OnResume(particles, [](ParticleSystem& target) {
        target.IsEmissionEnabled = true;
        target.Play();
    });
}

// Switching a particle system off would remove its particles, so it is hidden by its scale.
void PauseManager::Shrink(SceneObject& object) {
    const Vector3 scale = std::exchange(object.LocalScale, Vector3(0));
    if (scale == Vector3(0)) return;
    OnResume(object, [scale](SceneObject& target) { target.LocalScale = scale; });
}

}  // namespace Kovra
