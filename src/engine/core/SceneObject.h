#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Kovra::Engine {

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// Moves the point of the parent from which an object's `LocalPosition` is measured.
class IAnchor {
public:
    virtual ~IAnchor() = default;
    /// In the parent's space.
    virtual Vector2 AnchorOffset() const = 0;
};

/// A named place in a scene's tree. It owns its children and its components.
class SceneObject final : public Referable {
public:
    /// Makes an empty, active object under `parent`, or at the top of the main scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    std::string Name;
    std::string Tag;
    /// 0 to 31; cameras and ray casts choose layers by mask.
    int Layer = 0;

    Vector3 LocalPosition;
    /// Degrees, applied about z, then x, then y. A positive z turns anticlockwise.
    Vector3 LocalRotation;
    Vector3 LocalScale{1};
    /// Set by the object's rectangle, if it has one.
    Ref<IAnchor> Anchor;

    void Describe(Fields& fields);
    /// "Canvas/PauseWindow/RetireButton".
    std::string Path() const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Whether this object and all above it are active.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Wakes, enables or disables the components of the whole subtree before it returns.
    void SetActive(bool isActive);

    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();
    /// Moves the object to the end of `parent`'s children, or to the top of its scene. It keeps
    /// its local transform, unless `keepWorldTransform` is set.
    void SetParent(SceneObject* parent, bool keepWorldTransform = false);
    /// Whether this object is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;

    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> Child(int index) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    /// Follows a path of names, "." and ".."; "#Name" is the nearest object of that name in this
    /// subtree or that of an ancestor. Null when it leads nowhere.
    Ref<SceneObject> Find(std::string_view path);

    Matrix4 LocalMatrix() const;
    Matrix4 WorldMatrix() const;
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    /// The product of all scales down to this object.
    Vector3 WorldScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// On an active object the component has woken when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddAndWake(&MakeComponent<T>));
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectOwn(found);
        return found;
    }

    /// Searches this object, then its descendants in pre-order. Children that are switched off
    /// are passed over unless `includeInactive` is set.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (Ref<T> found = GetComponent<T>()) return found;
        for (const auto& child : _children) {
            if (!includeInactive && !child->_isActiveSelf) continue;
            if (Ref<T> found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Collect(found, includeInactive);
        return found;
    }

    /// Searches this object, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (Ref<T> found = GetComponent<T>()) return found;
        return _parent ? _parent->GetComponentInParent<T>() : nullptr;
    }

private:
    friend class World;
    friend class ObjectCopier;
    friend class ObjectReader;

    SceneObject() = default;

    /// A child, or a component, that sleeps until `Refresh` reaches it.
    SceneObject& AddChild();
    Component& Add(ComponentFactory factory);
    Component& AddAndWake(ComponentFactory factory);

    /// Brings the subtree's active state, and its components, in line with the parent's.
    void Refresh();
    void UpdateActiveState(std::vector<Ref<Component>>& affected);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();

    template <class T>
    void CollectOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
        CollectOwn(found);
        for (const auto& child : _children) {
            if (includeInactive || child->_isActiveSelf) child->Collect(found, includeInactive);
        }
    }

    SceneObject* _parent = nullptr;
    /// Only on an object at the top.
    struct Scene* _scene = nullptr;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

/// Destroys an object with all below it, or one component, at the end of the frame. Null is fine.
void Destroy(SceneObject* object);
void Destroy(Component* component);

/// Takes the object's whole tree out of its scene, so that no load destroys it.
void KeepAcrossLoads(SceneObject& object);

/// Copies an object with its components' listed fields and its children. References inside the
/// tree lead to the copies. An active copy has woken when this returns.
Ref<SceneObject> Instantiate(SceneObject& original, SceneObject* parent = nullptr);

}  // namespace Kovra::Engine
