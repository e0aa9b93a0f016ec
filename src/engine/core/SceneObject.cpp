/*
 * Keeps a scene's tree: who owns whom, which objects are active, and where each one stands in the
 * world. An object in the tree sits in one list, its parent's children or its scene's roots, and
 * `Detach` takes it out before it goes elsewhere. World transforms aren't stored but worked out by
 * climbing the parents, so a changed local field counts at once. Active state is cached in each
 * object, so a change of parent or of the own flag must end in `Refresh`.
 */
#include "engine/core/SceneObject.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace Kovra::Engine {

namespace {

/// Breadth first, so that the shallowest match wins.
SceneObject* FindBelow(SceneObject& top, std::string_view name, const SceneObject* searched) {
    std::vector<SceneObject*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->Name == name) return queue[i];
        for (const auto& child : queue[i]->Children()) {
            if (child.get() != searched) queue.push_back(child.get());
        }
    }
    return nullptr;
}

// Searches `origin`'s subtree, then climbs. Each ancestor's search leaves out the branch just
// finished, so an object is looked at once, and a name inside a nearer branch beats one outside
// it.
SceneObject* FindNearest(SceneObject& origin, std::string_view name) {
    const SceneObject* searched = nullptr;
    for (SceneObject* top = &origin; top; searched = top, top = top->Parent()) {
        if (SceneObject* found = FindBelow(*top, name, searched)) return found;
    }
    return nullptr;
}

SceneObject* FollowStep(SceneObject& from, std::string_view step) {
    // An empty step stays put, so "a//b" equals "a/b", and a leading slash doesn't lead to the
    // root.
    if (step.empty() || step == ".") return &from;
    if (step == "..") return from.Parent();
    if (step.starts_with('#')) return FindNearest(from, step.substr(1));
    for (const auto& child : from.Children()) {
        if (child->Name == step) return child.get();
    }
    return nullptr;
}

/// A scale of zero has no inverse; such an axis maps to 0.
Vector3 DivideByScale(Vector3 value, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    }
    return value;
}

Matrix4 RotationMatrix(Vector3 degrees) {
    if (degrees == Vector3()) return Matrix4(1);
    const Vector3 angles = glm::radians(degrees);
    return glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
}

Vector3 AnchorOffsetOf(const SceneObject& object) {
    return object.Anchor ? Vector3(object.Anchor->AnchorOffset(), 0) : Vector3();
}

// Adds degrees axis by axis: 30 about z below a parent at 15 gives 45. Sums aren't wrapped at 360.
Vector3 WorldRotation(const SceneObject& object) {
    return object.LocalRotation + (object.Parent() ? WorldRotation(*object.Parent()) : Vector3());
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->Name = std::move(name);
    return World::Get().AddTree(std::move(object), parent);
}

SceneObject::~SceneObject() {
    ExpireRefs();
}

void SceneObject::Describe(Fields& fields) {
    fields("name", Name);
    fields("tag", Tag);
    fields("layer", Layer);
    // Writing this entry sets the flag alone; `_isActiveInHierarchy` follows at the next
    // `Refresh`.
    fields("active", _isActiveSelf);
    fields("position", LocalPosition);
    fields("rotation", LocalRotation);
    fields("scale", LocalScale);
    fields.Method("SetActive", this, &SceneObject::SetActive);
}

std::string SceneObject::Path() const {
    return _parent && !_parent->Name.empty() ? _parent->Path() + "/" + Name : Name;
}

void SceneObject::SetActive(bool isActive) {
    if (_isActiveSelf == isActive) return;
    _isActiveSelf = isActive;
    Refresh();
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldTransform) {
    if (parent && parent->IsWithin(*this)) throw Error("{} can't be its own descendant", Path());
    const Vector3 position = Position();
    const Vector3 rotation = WorldRotation(*this);
    const Vector3 scale = WorldScale();

    // Only the top object knows the scene, so it is looked up while this one is still in the tree.
    Scene& scene = *Root()._scene;
    World::Attach(Detach(), parent, scene);
    if (keepWorldTransform) {
        // Takes out the parent's share: a rotation of 90 under a parent at 30 becomes 60, and a
        // scale of 2 under 4 becomes 0.5.
        LocalRotation = parent ? rotation - WorldRotation(*parent) : rotation;
        LocalScale = parent ? DivideByScale(scale, parent->WorldScale()) : scale;
        SetPosition(position);
    }
    Refresh();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
    return _children[index].get();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::unique_ptr<SceneObject> self = Detach();
    // Clamped after `Detach`, so the size no longer counts this object: in A, B, C, moving A to 1
    // gives B, A, C, and an index of 9 becomes 2.
    const int place = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + place, std::move(self));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* found = this;
    while (found && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        found = FollowStep(*found, step);
        // Drops the step and its slash. The last step has no slash, so for "Knob" the minimum
        // takes 4, not 5.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
    }
    return found;
}

Matrix4 SceneObject::LocalMatrix() const {
    Matrix4 matrix = RotationMatrix(LocalRotation);
    // Scaling the columns puts the scale before the rotation; column 3 then adds the translation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= LocalScale[axis];
    matrix[3] = Vector4(LocalPosition + AnchorOffsetOf(*this), 1);
    return matrix;
}

Matrix4 SceneObject::WorldMatrix() const {
    return _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 SceneObject::Position() const {
    const Vector3 inParent = LocalPosition + AnchorOffsetOf(*this);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

// The reverse of `Position`: with an anchor offset of 10, a target of 15 in the parent's space
// stores 5.
void SceneObject::SetPosition(Vector3 world) {
    LocalPosition =
        (_parent ? _parent->InverseTransformPoint(world) : world) - AnchorOffsetOf(*this);
}

Vector3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * LocalScale : LocalScale;
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    const Vector3 inParent = LocalMatrix() * Vector4(local, 1);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    // Undoes the outermost transform first, then this object's own: at x 10 with scale 2 and no
    // rotation, 14 becomes 4, then 2.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vector3 offset = inParent - LocalPosition - AnchorOffsetOf(*this);
    // A row vector times a rotation is the inverse rotation.
    return DivideByScale(Vector4(offset, 0) * RotationMatrix(LocalRotation), LocalScale);
}

SceneObject& SceneObject::AddChild() {
    SceneObject& child = *_children.emplace_back(new SceneObject);
    child._parent = this;
    return child;
}

Component& SceneObject::Add(ComponentFactory factory) {
    static std::uint64_t createdCount = 0;
    Component& component = *_components.emplace_back(factory());
    component._object = this;
    component._factory = factory;
    component._creationOrder = ++createdCount;
    return component;
}

Component& SceneObject::AddAndWake(ComponentFactory factory) {
    Component& component = Add(factory);
    component.Refresh();
    return component;
}

void SceneObject::Refresh() {
    std::vector<Ref<Component>> affected;
    UpdateActiveState(affected);
    // Components hear of the change only when the whole subtree has its new state, so code that
    // they run sees no half-updated tree.
    for (const Ref<Component>& component : affected) component->Refresh();
}

void SceneObject::UpdateActiveState(std::vector<Ref<Component>>& affected) {
    const bool isActive = _isActiveSelf && (!_parent || _parent->_isActiveInHierarchy);
    // Children depend on nothing above them but this result, so an unchanged one ends the walk.
    // Switching on a child of an inactive parent stops here.
    if (isActive == _isActiveInHierarchy) return;
    _isActiveInHierarchy = isActive;
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (const auto& child : _children) child->UpdateActiveState(affected);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->Roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise destroy the object. `_parent` and `_scene`
    // stay as they were, and the caller must keep the returned pointer.
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    return self;
}

}  // namespace Kovra::Engine
