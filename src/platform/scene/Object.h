#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Layer.h"

namespace dusk {

class Component;
class Object;

// Fills an empty object with components and children. Nothing in it wakes until the builder has returned.
using Builder = std::function<void(Object&)>;

struct FramePasses {
    bool frame = false, physicsStep = false, redraw = false;
};

// A node of the scene: a name, a place, components and children. Its parent owns it; store a Ref.
// Include Component.h to add components.
class Object final : public Tracked {
public:
    // An empty object at the top of the current scene.
    static Object& Create(std::string name);
    // A tree outside every scene, which never wakes: a prototype, or the description of a map.
    static std::shared_ptr<Object> CreateInert(std::string name);

    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    std::string name;
    Layer layer = Layer::Default;

    // --- Hierarchy

    Object& AddChild(std::string childName);
    // Builds a child whole, and then wakes it.
    Object& AddChild(std::string childName, const Builder& build);

    // None at the top of a scene.
    Object* parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }
    Object& Root();
    const std::vector<Object*>& children() const { return children_; }
    // None means the top of the current scene.
    void SetParent(Object* newParent, bool keepWorldPlace = true);
    // Later siblings are drawn above earlier ones.
    void MoveToLast();
    void MoveToFirst();
    // True of the object itself too.
    bool IsInside(const Object& ancestor) const;

    // A child by name, or a deeper one by "path/of/names", hidden or not. Find gives none, Child an error.
    Object* Find(std::string_view path) const;
    Object& Child(std::string_view path) const;
    // The same for the first object of that name at any depth.
    Object* FindDescendant(std::string_view wanted) const;
    Object& Descendant(std::string_view wanted) const;
    std::string Path() const;

    // --- Showing and destroying

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // At the end of the frame in which that much game time has passed.
    void Destroy(float delay = 0);

    // --- Components

    // On a shown object of a running scene the component wakes at once; set values first by using a Builder.
    template <class T, class... Args>
    T& Add(Args&&... args);
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // An error if there is none.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }
    // These three look at the object itself first, and at hidden objects too.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (Component* component : ComponentsOfTree()) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }
    std::vector<Component*> ComponentsOfTree() const;

    // --- Place, relative to the parent

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEuler() const { return ToEuler(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPlace(Vec3 position, Quat rotation, Vec3 scale);

    // --- Place in the world

    const Mat4& worldMatrix() const;
    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 worldScale() const;
    Vec3 euler() const { return ToEuler(rotation()); }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetForward(Vec3 direction) { SetRotation(LookingAlong(direction)); }
    Vec3 PointToWorld(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }
    Vec3 PointToLocal(Vec3 world) const;
    // Differs from its last reading if the object or an ancestor has moved since.
    std::uint32_t placeVersion() const;

private:
    friend class Lifecycle;
    friend class Scenes;

    void Attach(std::shared_ptr<Component> component, FramePasses passes);
    void LinkTo(Object* newParent);
    void MarkMoved();
    void UpdateWorldPlace() const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;  // owned
    std::vector<std::shared_ptr<Component>> components_;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isDormant_ = false;  // being built, inert or being destroyed
    bool isSceneRoot_ = false;

    Vec3 localPosition_{0};
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable bool hasMoved_ = true;
    mutable std::uint32_t placeVersion_ = 0;
    mutable Mat4 worldMatrix_;
    mutable Quat worldRotation_;
};

}  // namespace dusk
