/*
 * Holds the scenes and drives their components through each frame. The first scene keeps objects
 * across loads, the second is the main one, and added scenes follow. Update loads a waiting scene,
 * starts queued components and then runs the frame hooks on those that are live and started.
 * Destroy merely queues; DestroyPending later runs the destroy hooks and frees, at the end of a
 * frame or while scenes are unloaded.
 */
#include "engine/core/World.h"

#include "engine/core/ObjectCopier.h"
#include "engine/core/ObjectReader.h"
#include "engine/core/Template.h"
#include "engine/services/Resources.h"

namespace Kovra::Engine {

namespace {

// Walks in pre-order. An inactive object hides its whole subtree, so testing each object's own
// flag on the way down is enough.
template <class Predicate>
SceneObject* FindIn(const std::vector<std::unique_ptr<SceneObject>>& objects, bool includeInactive,
                    const Predicate& matches) {
    for (const auto& object : objects) {
        if (!includeInactive && !object->IsActiveSelf()) continue;
        if (matches(*object)) return object.get();
        if (auto* found = FindIn(object->Children(), includeInactive, matches)) return found;
    }
    return nullptr;
}

template <class Predicate>
SceneObject* FindInScenes(bool includeInactive, const Predicate& matches) {
    for (const Scene& scene : World::Get().Scenes()) {
        if (auto* found = FindIn(scene.Roots, includeInactive, matches)) return found;
    }
    return nullptr;
}

}  // namespace

// The kept scene and the main one exist from the start, as MainScene() takes the second without a
// check.
World::World() : _scenes(2) {}

World::~World() {
    Clear();
}

void World::LoadScene(std::string_view name, LoadMode mode) {
    const std::string path = fmt::format("Scene/{}", name);
    auto roots = ObjectReader::ReadScene(path, *Resources::ReadJson(path));

    if (mode == LoadMode::Single) UnloadScenes();
    Scene& scene = mode == LoadMode::Single ? MainScene() : _scenes.emplace_back();
    scene.Name = name;

    // The whole scene is active before any of it wakes, so that it can find itself.
    std::vector<Ref<Component>> woken;
    for (auto& root : roots) Attach(std::move(root), nullptr, scene).UpdateActiveState(woken);
    for (const Ref<Component>& component : woken) component->Refresh();
}

Task<> World::LoadSceneAsync(std::string name, LoadMode mode) {
    return _pendingLoads.emplace_back(PendingLoad{std::move(name), mode}).Done.GetTask();
}

Ref<SceneObject> World::FindObject(std::string_view name, bool includeInactive) {
    return FindInScenes(includeInactive, [&](SceneObject& object) { return object.Name == name; });
}

Ref<SceneObject> World::FindObjectWithTag(std::string_view tag) {
    return FindInScenes(false, [&](SceneObject& object) { return object.Tag == tag; });
}

void World::Update() {
    RunPendingLoad();
    StartPending();
    RunHook(&Component::Update);
    _routines.ResumeDue(false);
    // Again, so that components queued by updates or routines start before the animation hooks.
    StartPending();
    RunHook(&Component::Animate);
    RunHook(&Component::LateUpdate);
}

void World::EndFrame() {
    _routines.ResumeDue(true);
    DestroyPending();
}

void World::SetApplicationPaused(bool isPaused) {
    TellApplication([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::QuitApplication() {
    TellApplication([](Component& component) { component.OnApplicationQuit(); });
}

void World::Clear() {
    _pendingLoads.clear();
    UnloadScenes();
    // Destroy only queues, so the list doesn't change under this loop; the UnloadScenes after it
    // does the work. Kept objects thus go after the other scenes.
    for (const auto& root : _scenes.front().Roots) Destroy(root.get());
    UnloadScenes();
}

SceneObject& World::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene& scene) {
    object->_parent = parent;
    // Only a root points to its scene; under a parent the scene argument goes unused.
    object->_scene = parent ? nullptr : &scene;
    // Taken before the move below, which empties the pointer.
    auto& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

Ref<SceneObject> World::AddTree(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& added = Attach(std::move(object), parent, MainScene());
    added.Refresh();
    return &added;
}

void World::Keep(SceneObject& object) {
    Scene& kept = _scenes.front();
    if (SceneObject& root = object.Root(); root._scene != &kept) {
        Attach(root.Detach(), nullptr, kept);
    }
}

void World::Enlist(Component& component) {
    // Comparing with the last one is enough to notice disorder. The sort waits until hooks run, so
    // many wakes cost one sort.
    if (!_components.empty() && _components.back()->_creationOrder > component._creationOrder) {
        _isSorted = false;
    }
    _components.push_back(&component);
}

void World::RunPendingLoad() {
    if (_pendingLoads.empty()) return;
    // Taken off the queue before loading, so the queue may change meanwhile. A std::exception goes
    // to the waiting task instead of out of Update.
    const PendingLoad load = std::move(_pendingLoads.front());
    _pendingLoads.pop_front();
    try {
        LoadScene(load.Name, load.Mode);
        load.Done.SetResult();
    } catch (const std::exception&) {
        load.Done.SetError(std::current_exception());
    }
}

void World::StartPending() {
    // Repeats because a start hook may bring in more components, which gather in a fresh queue.
    while (!_unstarted.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(_unstarted, {});
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) {
            // False sorts before true, so those that start first lead, and creation order decides
            // within each group.
            return std::pair(!component->StartsFirst(), component->_creationOrder);
        });
        for (const Ref<Component>& component : batch) {
            if (!component->_isLive || component->_isStarted) continue;
            component->_isStarted = true;
            component->Run(&Component::Start);
        }
    }
}

void World::RunHook(void (Component::*hook)()) {
    SortComponents();
    // By index, because a hook may wake more components. Those wait for their start.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (component._isLive && component._isStarted) component.Run(hook);
    }
}

void World::TellApplication(const std::function<void(Component&)>& hook) {
    SortComponents();
    for (Component* component : std::vector(_components)) {
        if (!component->Object().IsActiveInHierarchy()) continue;
        Detail::RunListener(component, [&] { hook(*component); });
    }
}

void World::SortComponents() {
    if (!std::exchange(_isSorted, true)) {
        std::ranges::sort(_components, {}, &Component::_creationOrder);
    }
}

void World::UnloadScenes() {
    // Until nothing is left: a destroy hook may make more objects.
    do {
        DestroyPending();
        // Skips the kept scene. Roots queued here go in the next round's DestroyPending, and the
        // loop ends when a round queues none.
        for (auto scene = std::next(_scenes.begin()); scene != _scenes.end(); ++scene) {
            for (const auto& root : scene->Roots) Destroy(root.get());
        }
    } while (!_doomedObjects.empty());
    _scenes.resize(2);
    MainScene().Name.clear();
}

void World::DestroyPending() {
    if (_doomedObjects.empty() && _doomedComponents.empty()) return;

    const auto hasSurvivor = [](const Ref<SceneObject>& object) {
        return !std::ranges::all_of(object->GetComponentsInChildren<Component>(true),
                                    [](Component* component) { return component->_isDestroyed; });
    };

    // Every hook runs before anything is freed, so that hooks can still reach their neighbours.
    // In rounds, because a hook may doom more, or hang new objects under those that go.
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    do {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) Retire(*components.emplace_back(component));
        }
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            if (object) objects.push_back(object);
        }
        // Goes over all objects again in each round, to reach components added since; those
        // already retired return at once.
        for (const Ref<SceneObject>& object : objects) Retire(*object);
    } while (!_doomedObjects.empty() || !_doomedComponents.empty() ||
             std::ranges::any_of(objects, hasSurvivor));

    // Has to come before the freeing below, as these are plain pointers that would dangle.
    std::erase_if(_components, [](Component* component) { return component->_isDestroyed; });
    for (const Ref<Component>& component : components) {
        // A component queued twice was freed in an earlier turn, and its Ref is now empty.
        if (!component) continue;
        auto& owned = component->_object->_components;
        const auto place =
            std::ranges::find(owned, component.Get(), &std::unique_ptr<Component>::get);
        // Moved out before the erase, so that its destructor runs at the end of the turn, when the
        // owner's list is whole again.
        const std::unique_ptr<Component> freed = std::move(*place);
        owned.erase(place);
    }
    for (const Ref<SceneObject>& object : objects) {
        // The tree that Detach hands back is dropped, which frees it. A child queued along with
        // its parent may be gone by now, hence the test.
        if (object) object->Detach();
    }
}

void World::Retire(Component& component) {
    // Marked before its hooks run, so that a component is retired once even if a hook destroys it
    // again. One that never woke gets no OnDestroy.
    if (std::exchange(component._isDestroyed, true)) return;
    component.Refresh();
    if (component._isAwake) component.Run(&Component::OnDestroy);
}

void World::Retire(SceneObject& object) {
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(true)) {
        Retire(*component);
    }
}

// Only queues: the object exists until DestroyPending runs. Null is ignored.
void Destroy(SceneObject* object) {
    if (object) World::Get()._doomedObjects.emplace_back(object);
}

void Destroy(Component* component) {
    if (component) World::Get()._doomedComponents.emplace_back(component);
}

void KeepAcrossLoads(SceneObject& object) {
    World::Get().Keep(object);
}

Ref<SceneObject> Instantiate(SceneObject& original, SceneObject* parent) {
    return World::Get().AddTree(ObjectCopier::Copy(original), parent);
}

Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& source, SceneObject* parent) {
    if (!source) throw Error("There is no template to instantiate");
    // The tree is built in full before it joins the world, so a description that fails to read
    // adds nothing.
    return World::Get().AddTree(ObjectReader::ReadTemplate(source->Path(), source->Description()),
                                parent);
}

}  // namespace Kovra::Engine
