#pragma once

#include <vector>

namespace dusk {

// The live components of one kind, for the system that serves them: Add in Enable, Remove in Disable.
// They keep the order in which they were added.
template <class T>
class ActiveSet {
public:
    static void Add(T* component) { all_.push_back(component); }
    static void Remove(T* component) { std::erase(all_, component); }

    // For a loop that shows and hides nothing.
    static const std::vector<T*>& All() { return all_; }

    // For one that may, or that calls into the game.
    template <class Function>
    static void ForEach(Function&& function) {
        for (T* component : std::vector(all_)) {
            if (component->isLive()) component->Guarded([&] { function(*component); });
        }
    }

private:
    static inline std::vector<T*> all_;
};

}  // namespace dusk
