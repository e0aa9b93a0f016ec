#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Service.h"

namespace Kovra::Engine {

/// The objects that were loaded together.
struct Scene {
    std::string Name;
    std::vector<std::unique_ptr<SceneObject>> Roots;
};

enum class LoadMode {
    /// Replaces every loaded scene and becomes the main one.
    Single,
    Additive,
};

/// All live objects: the main scene, the scenes added to it and the objects kept across loads.
/// It runs their hooks and routines.
class World : public Service<World> {
public:
    World();
    ~World();

    /// Loads the resource "Scene/" + `name` and wakes its objects. Faulty content throws, and
    /// leaves the loaded scenes as they were. Call it between frames; during one, use the next.
    void LoadScene(std::string_view name, LoadMode mode);
    /// The same at the beginning of a later frame, one scene a frame; the scene starts in that
    /// frame. The task fails with what `LoadScene` throws.
    Task<> LoadSceneAsync(std::string name, LoadMode mode);

    const std::string& MainSceneName() const { return MainScene().Name; }
    /// Kept objects first, then the main scene, then the added ones.
    const std::list<Scene>& Scenes() const { return _scenes; }

    /// Searches all scenes in order, each in pre-order; active objects only unless told otherwise.
    template <class T>
    static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (const Scene& scene : Get()._scenes) {
            for (const auto& root : scene.Roots) {
                if (includeInactive || root->IsActiveSelf()) root->Collect(found, includeInactive);
            }
        }
        return found;
    }

    template <class T>
    static Ref<T> FindFirst(bool includeInactive = false) {
        const std::vector<Ref<T>> found = FindAll<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// The first object of that name, or with that tag, in the same order.
    static Ref<SceneObject> FindObject(std::string_view name, bool includeInactive = false);
    static Ref<SceneObject> FindObjectWithTag(std::string_view tag);

    /// The frame up to drawing: loading, start hooks, updates, routines, animation, late updates.
    void Update();
    /// The frame after drawing: end-of-frame routines, then destruction.
    void EndFrame();
    void SetApplicationPaused(bool isPaused);
    void QuitApplication();
    /// Destroys every object, the kept ones too.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;
    friend void Destroy(SceneObject*);
    friend void Destroy(Component*);
    friend void KeepAcrossLoads(SceneObject&);
    friend Ref<SceneObject> Instantiate(SceneObject&, SceneObject*);
    friend Ref<SceneObject> Instantiate(const std::shared_ptr<Template>&, SceneObject*);

    struct PendingLoad {
        std::string Name;
        LoadMode Mode;
        TaskSource<> Done;
    };

    const Scene& MainScene() const { return *std::next(_scenes.begin()); }
    Scene& MainScene() { return *std::next(_scenes.begin()); }

    /// Hangs a tree under `parent` or at the top of `scene`, without waking it.
    static SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent,
                               Scene& scene);
    Ref<SceneObject> AddTree(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void Keep(SceneObject& object);
    void Enlist(Component& component);

    void RunPendingLoad();
    void StartPending();
    void RunHook(void (Component::*hook)());
    /// What happens to the application reaches each active component, enabled or not.
    void TellApplication(const std::function<void(Component&)>& hook);
    void SortComponents();
    void UnloadScenes();
    void DestroyPending();
    void Retire(Component& component);
    void Retire(SceneObject& object);

    std::list<Scene> _scenes;
    std::list<PendingLoad> _pendingLoads;
    /// Those that have woken, in creation order once sorted.
    std::vector<Component*> _components;
    bool _isSorted = true;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    RoutineScheduler _routines;
};

}  // namespace Kovra::Engine
