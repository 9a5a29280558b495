#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace dusk {

// A stored function that falls silent once its owner is destroyed. Calling an empty one does nothing.
//
//     button->OnClick({this, [this] { Close(); }});
//     button->OnClick({this, &Shop::Close});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    // With no owner: for a function that captures nothing that can be destroyed.
    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Callback>) Callback(Function function) : function_(std::move(function)) {}
    Callback(const Tracked* owner, std::function<void(Args...)> function)
        : function_(std::move(function)), owner_(owner->lifetime()), isOwned_(true) {}
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    explicit operator bool() const { return function_ && !(isOwned_ && owner_.expired()); }
    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = function_;  // it may replace itself
        function(args...);
    }

    bool IsOwnedBy(const Tracked* owner) const { return isOwned_ && owner_.lock() == owner->lifetime().lock(); }

private:
    std::function<void(Args...)> function_;
    std::weak_ptr<void> owner_;
    bool isOwned_ = false;
};

// Any number of callbacks, called in the order they were added. They may add and remove listeners.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& old) { return !old; });
        listeners_.push_back(std::move(listener));
    }
    void Remove(const Tracked* owner) {
        std::erase_if(listeners_, [owner](const auto& listener) { return listener.IsOwnedBy(owner); });
    }
    void Clear() { listeners_.clear(); }

    void operator()(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace dusk
