/*
 * Keeps the tree of objects and works out where each one stands in the world. World places are
 * computed on demand: a setter stores local values and marks the object and all below it, and the
 * next reading recomputes what is marked, ancestors first. Changes of activity, parent or
 * components are handed to Lifecycle, which makes the resulting calls. A scene root is in parent_
 * but hidden by parent(), so code here must choose between the two.
 */
#include "platform/scene/Object.h"

#include <fmt/core.h>

#include <glm/matrix.hpp>
#include <stdexcept>

#include "platform/scene/Component.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scenes.h"

namespace dusk {
namespace {

// Depth first: an object's own components in the order they were added, then those of each child.
void CollectComponents(const Object& object, std::vector<Component*>& into) {
    for (const auto& component : object.components()) into.push_back(component.get());
    for (const Object* child : object.children()) CollectComponents(*child, into);
}

Object& Found(Object* object, const Object& searched, std::string_view wanted) {
    if (!object) throw std::runtime_error(fmt::format("{} holds no \"{}\"", searched.Path(), wanted));
    return *object;
}

}  // namespace

Object& Object::Create(std::string name) { return Scenes::CurrentRoot().AddChild(std::move(name)); }

std::shared_ptr<Object> Object::CreateInert(std::string name) {
    auto object = std::make_shared<Object>(std::move(name));
    // Keeps the active flags of the whole tree false, so no component added to it wakes.
    object->isDormant_ = true;
    return object;
}

Object::~Object() {
    // Makes no lifecycle calls and does not leave the parent's list; Lifecycle::DestroyNow does
    // both beforehand.
    for (Object* child : children_) delete child;
}

Object& Object::AddChild(std::string childName) {
    auto* child = new Object(std::move(childName));
    child->LinkTo(this);
    // Needs no Refresh, since a new object has no components to wake yet.
    child->activeInHierarchy_ = activeInHierarchy_;
    return *child;
}

Object& Object::AddChild(std::string childName, const Builder& build) {
    Object& child = AddChild(std::move(childName));
    Lifecycle::Build(child, build);
    return child;
}

// Stops below the scene root, so this gives the top object of the scene and not the scene itself.
Object& Object::Root() { return parent() ? parent()->Root() : *this; }

void Object::LinkTo(Object* newParent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    MarkMoved();
}

void Object::SetParent(Object* newParent, bool keepWorldPlace) {
    if (!newParent) newParent = &Scenes::CurrentRoot();
    if (newParent == parent_) return;
    // Refuses to move a root, and to put an object under itself or its own descendant, which would
    // close the tree into a loop.
    if (!parent_ || newParent->IsInside(*this)) {
        throw std::logic_error(fmt::format("{} cannot go under {}", Path(), newParent->Path()));
    }
    // Read before relinking, because afterwards these would be computed from the new parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    LinkTo(newParent);
    if (keepWorldPlace) {
        SetPosition(oldPosition);
        SetRotation(oldRotation);
        // Per axis: a world scale of 2 under a parent of world scale 4 becomes 0.5. The lower
        // bound avoids dividing by zero under a flattened parent.
        SetLocalScale(oldScale / glm::max(newParent->worldScale(), 1e-6f));
    }
    Lifecycle::Refresh(*this);
}

void Object::MoveToLast() {
    // Linking to the same parent again erases the object from the list and appends it at the end.
    if (parent_) LinkTo(parent_);
}

void Object::MoveToFirst() {
    if (!parent_) return;
    const auto self = std::ranges::find(parent_->children_, this);
    // Shifts only the siblings before it: A B C D with C moved gives C A B D.
    std::rotate(parent_->children_.begin(), self, self + 1);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

// Siblings may share a name, so a dead end goes on to the next match: if only the second "a" holds
// a "b", "a/b" still finds it.
Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (Object* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Depth first, so a match deep under the first child comes before a second child of that name.
Object* Object::FindDescendant(std::string_view wanted) const {
    for (Object* child : children_) {
        if (Object* found = child->name == wanted ? child : child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

Object& Object::Child(std::string_view path) const { return Found(Find(path), *this, path); }

Object& Object::Descendant(std::string_view wanted) const { return Found(FindDescendant(wanted), *this, wanted); }

std::string Object::Path() const { return parent() ? parent()->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::Refresh(*this);
}

void Object::Destroy(float delay) { Lifecycle::DestroyLater(*this, delay); }

void Object::Attach(std::shared_ptr<Component> component, FramePasses passes) {
    Component& added = *components_.emplace_back(std::move(component));
    // Owner and passes must be set before Admit, which may wake the component and list it by its
    // passes.
    added.object_ = this;
    added.passes_ = passes;
    Lifecycle::Admit(added);
}

std::vector<Component*> Object::ComponentsOfTree() const {
    std::vector<Component*> all;
    CollectComponents(*this, all);
    return all;
}

// Whatever is below a moved object is marked too, so marking can stop at the first one it meets.
void Object::MarkMoved() {
    if (hasMoved_) return;
    hasMoved_ = true;
    for (Object* child : children_) child->MarkMoved();
}

void Object::UpdateWorldPlace() const {
    if (!hasMoved_) return;
    worldMatrix_ = Compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        // worldMatrix() brings the parent up to date first, so its rotation can be read directly
        // on the next line. It also means that no clean object has a marked ancestor, which
        // MarkMoved relies on.
        worldMatrix_ = parent_->worldMatrix() * worldMatrix_;
        worldRotation_ = parent_->worldRotation_ * worldRotation_;
    }
    hasMoved_ = false;
    // Counts recomputations, not setter calls: three moves between two readings raise it by one.
    ++placeVersion_;
}

void Object::SetLocalPosition(Vec3 position) { SetLocalPlace(position, localRotation_, localScale_); }

void Object::SetLocalRotation(Quat rotation) { SetLocalPlace(localPosition_, glm::normalize(rotation), localScale_); }

void Object::SetLocalScale(Vec3 scale) { SetLocalPlace(localPosition_, localRotation_, scale); }

// Takes the rotation as it is, so pass one of unit length; SetLocalRotation normalizes it first.
void Object::SetLocalPlace(Vec3 position, Quat rotation, Vec3 scale) {
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    MarkMoved();
}

const Mat4& Object::worldMatrix() const {
    UpdateWorldPlace();
    return worldMatrix_;
}

Quat Object::rotation() const {
    UpdateWorldPlace();
    return worldRotation_;
}

std::uint32_t Object::placeVersion() const {
    UpdateWorldPlace();
    return placeVersion_;
}

Vec3 Object::worldScale() const {
    const Mat4& matrix = worldMatrix();
    // Lengths of the matrix columns, so the sign is lost: a scale of -2 reads as 2.
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

Vec3 Object::PointToLocal(Vec3 world) const {
    const glm::mat3 axes(worldMatrix());
    // With an axis scaled to zero there is no inverse, and the answer is the local origin.
    if (glm::determinant(axes) == 0) return Vec3(0);
    return glm::inverse(axes) * (world - position());
}

// Directly under a scene root, world and local place are taken to be the same, which holds as long
// as the root itself is not moved.
void Object::SetPosition(Vec3 position) { SetLocalPosition(parent() ? parent_->PointToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    // World rotation is parent times local, so local is the parent's inverse times world; for a
    // unit quaternion the conjugate is the inverse.
    SetLocalRotation(parent() ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

}  // namespace dusk
