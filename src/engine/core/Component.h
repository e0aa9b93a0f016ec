#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace Kovra::Engine {

/// One behaviour of a scene object. A subclass is default-constructible, lists its settings in
/// `Describe` and overrides the hooks it needs. What a hook throws is logged with the object's
/// path, and the frame goes on.
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists the settings that content can give, animations can key and copies keep, and the
    /// methods that events can call. An override calls its base class's first.
    virtual void Describe(Fields&) {}

    /// The object that carries this component; known from `Awake` on.
    SceneObject& Object() const { return *_object; }
    /// The object's path and this component's type, for messages.
    std::string Path() const;

    /// A disabled component is woken, but neither started nor updated. Its routines go on.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _isLive; }
    /// Rises with every component made; hooks run in this order.
    std::uint64_t CreationOrder() const { return _creationOrder; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// Runs the routine to its first wait and from there once a frame. It ends with this
    /// component, or when the object becomes inactive; on an inactive object it never begins.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    /// Does nothing for a routine that has ended.
    void StopRoutine(RunningRoutine* routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active. Settings and references have been read.
    virtual void Awake() {}
    /// Whenever the component becomes both active and enabled, and when it stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void Update() {}
    /// After updates and routines: the step of whatever plays by itself.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    /// At the end of the frame of its destruction, if it was ever woken. References to what goes
    /// with it are still good.
    virtual void OnDestroy() {}
    /// The application goes to the background (true) or returns.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    /// The application ends, and the world is cleared next: the last chance to save.
    virtual void OnApplicationQuit() {}
    /// True for a scene's root, which starts before the rest of its scene.
    virtual bool StartsFirst() const { return false; }

private:
    friend class SceneObject;
    friend class World;
    friend class ObjectCopier;

    /// Brings `Awake`, `OnEnable` and `OnDisable` in line with the object's state.
    void Refresh();
    void Run(void (Component::*hook)());

    SceneObject* _object = nullptr;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _isAwake = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
    std::uint64_t _creationOrder = 0;
    ComponentFactory _factory = nullptr;
    std::vector<Ref<RunningRoutine>> _routines;
};

}  // namespace Kovra::Engine
