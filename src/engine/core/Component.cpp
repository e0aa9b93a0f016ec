/*
 * Keeps a component's hooks in step with its object. Refresh compares the state wanted with the
 * flags kept and runs the hooks that close the gap, each through Run, which logs a std::exception
 * instead of passing it on. SetEnabled leads there once the component is awake, and an inactive
 * object ends the routines.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace Kovra::Engine {

std::string Component::Path() const {
    return fmt::format("{} ({})", _object ? _object->Path() : "", TypeNameOf(typeid(*this)));
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_isAwake) Refresh();
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (_isDestroyed || !_object->IsActiveInHierarchy()) {
        Log::Warning("{}: a routine can't start on an inactive object", Path());
        return nullptr;
    }
    return World::Get()._routines.Start(*this, std::move(routine), _routines);
}

void Component::StopRoutine(RunningRoutine* routine) {
    if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
    // The member list is emptied before the first stop, so a change to it while a routine stops
    // can't disturb this loop.
    for (const Ref<RunningRoutine>& routine : std::exchange(_routines, {})) StopRoutine(routine);
}

void Component::Refresh() {
    // Any hook may switch things on or off, so the state is read anew after each.
    const auto isActive = [this] { return !_isDestroyed && _object->IsActiveInHierarchy(); };
    if (isActive() && !_isAwake) {
        _isAwake = true;
        World::Get().Enlist(*this);
        Run(&Component::Awake);
    }
    if (_isLive != (isActive() && _isEnabled)) {
        // Flipped before the hook runs, so a Refresh from inside the hook doesn't run it again.
        _isLive = !_isLive;
        if (_isLive && !_isStarted) World::Get()._unstarted.emplace_back(this);
        Run(_isLive ? &Component::OnEnable : &Component::OnDisable);
    }
    if (!isActive()) StopAllRoutines();
}

void Component::Run(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", Path(), error.what());
    }
}

}  // namespace Kovra::Engine
