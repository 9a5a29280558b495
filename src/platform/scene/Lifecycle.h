#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace dusk {

// Makes the lifecycle calls. The game never needs it.
class Lifecycle {
public:
    // The passes of a frame.
    static void RunStarts();
    static void RunFrames();
    static void RunPhysicsSteps();
    static void RunRedraws();
    static void DestroyDue();

private:
    friend class Component;
    friend class Object;
    friend class Scenes;

    static void Build(Object& object, const Builder& build);
    static void Admit(Component& component);
    // Brings a tree in line with its active flags.
    static void Refresh(Object& object);
    // Enables or disables the component, if it is not as it should be.
    static void Settle(Component& component);
    static void DestroyLater(Object& object, float delay);
    static void DestroyNow(Object& object);

    static bool Precedes(const Component* a, const Component* b);
    static void SpreadActivity(Object& object, bool active, std::vector<Component*>& affected);
    static void Wake(Component& component);
    static void List(Component& component, bool listed);
    static void RunPass(const std::vector<Component*>& list, void (Component::*call)());
};

}  // namespace dusk
