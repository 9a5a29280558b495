#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace dusk {

class Collider;

// Where a component comes in every lifecycle pass; lower is earlier. Equals go in the hierarchy order of their tree
// as it was built, and later trees after earlier ones.
struct Order {
    static constexpr int kPlatform = -3000;
    static constexpr int kWidget = -2000;
    static constexpr int Manager(int place) { return -1000 + place; }
    static constexpr int kDefault = 0;
};

// Behaviour or data on a scene object. Make one with Object::Add; it has no object until its constructor has returned.
class Component : public Tracked, public std::enable_shared_from_this<Component> {
public:
    explicit Component(int order = Order::kDefault) : order_(order) {}
    // Copying a component copies the fields of the derived class only.
    Component(const Component& other) : Tracked(other), enable_shared_from_this(other), order_(other.order_) {}
    Component& operator=(const Component&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Component() = default;

    // Once, when its object is first shown, even if the component is switched off. Authored values are set.
    virtual void Wake() {}
    // Each time it comes to be switched on with its object shown, and each time that ends.
    virtual void Enable() {}
    virtual void Disable() {}
    // Once, after the first Enable and before the first Frame.
    virtual void Start() {}
    virtual void Frame() {}
    virtual void PhysicsStep() {}
    // Each frame, after everything has moved; also when nothing is drawn.
    virtual void Redraw() {}
    // Only if it woke.
    virtual void Destroy() {}
    virtual void TriggerEnter(Collider& /*other*/) {}
    virtual void CollisionEnter(Collider& /*other*/) {}
    // On the root of a template's instance, before it wakes, with the same component of the template's prototype.
    virtual void TakeOver(const Component& /*prototype*/) {}

    // An error for a component that has outlived its object.
    Object& object() const { return *object_; }
    bool hasObject() const { return object_ != nullptr; }

    bool enabled() const { return enabled_; }
    // Switching it off stops its lifecycle calls, but not its routines.
    void SetEnabled(bool enabled);
    // Between Enable and Disable.
    bool isLive() const { return isLive_; }

    // For scene builders, before the component wakes.
    void SetOrder(int order) { order_ = order; }

    // Runs it at once up to its first wait. It ends when this object is hidden or destroyed.
    RunningRoutine StartRoutine(Routine routine);
    void StopRoutines() { ++routineLife_; }

    // Keeps the component's data alive after its scene has gone: Share(this).
    template <class T>
    static std::shared_ptr<T> Share(T* component) {
        return {component->shared_from_this(), component};
    }

    // Calls into game code. An exception ends that one call, and is logged with this object's path.
    template <class Function>
    void Guarded(Function&& function) const {
        try {
            function();
        } catch (const std::exception& error) {
            Report(error);
        }
    }

private:
    friend class Object;
    friend class Lifecycle;
    friend struct RoutineTask;

    void Report(const std::exception& error) const;

    Ref<Object> object_;
    int order_;
    std::uint64_t serial_ = 0;
    int routineLife_ = 0;
    FramePasses passes_;
    bool enabled_ = true;
    bool hasWoken_ = false;
    bool hasStarted_ = false;
    bool isLive_ = false;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    using Inherited = void (Component::*)();
    const auto component = std::make_shared<T>(std::forward<Args>(args)...);
    // Only a component that overrides a per-frame call is put on that call's list.
    FramePasses passes;
    passes.frame = !requires { requires std::same_as<decltype(&T::Frame), Inherited>; };
    passes.physicsStep = !requires { requires std::same_as<decltype(&T::PhysicsStep), Inherited>; };
    passes.redraw = !requires { requires std::same_as<decltype(&T::Redraw), Inherited>; };
    Attach(component, passes);
    return *component;
}

}  // namespace dusk
