#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace dusk {

// The base of whatever a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    // A copy is a thing of its own: references to the original do not follow it.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    std::weak_ptr<void> lifetime() const { return alive_; }

protected:
    ~Tracked() = default;
    // Every reference reads as none from here on, though the memory may stay.
    void Expire() { alive_.reset(); }

private:
    std::shared_ptr<void> alive_ = std::make_shared<char>();
};

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType);

// A weak handle that reads as none once its object is destroyed. It converts to and from a plain pointer.
// Following one that is none raises an error instead of crashing. T may be only declared where the Ref is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) lifetime_ = target->lifetime();
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (lifetime_.expired()) ThrowMissingReference(typeid(T*));
        return target_;
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

}  // namespace dusk
