/*
 * Decides when components get their Wake, Enable, Start, pass, Disable and Destroy calls. A change
 * of activity is first spread over a tree as flags; the affected components are then sorted, woken
 * and settled, and settling puts them into the shared lists that the passes run over, or takes
 * them out. Outstanding Starts run before each pass. Destruction is queued with a time and carried
 * out by DestroyDue.
 */
#include "platform/scene/Lifecycle.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace dusk {
namespace {

struct Doomed {
    // Reads as empty once the object is gone, for instance along with its parent; DestroyDue then
    // drops the entry.
    Ref<Object> object;
    double time;
};

// Each holds live components only, in calling order.
std::vector<Component*> unstarted, framed, stepped, redrawn;
std::vector<Doomed> doomed;
std::uint64_t lastSerial = 0;

}  // namespace

// The serial breaks ties between equal orders. Neither may change while a component is listed, as
// List inserts by binary search.
bool Lifecycle::Precedes(const Component* a, const Component* b) {
    return std::tie(a->order_, a->serial_) < std::tie(b->order_, b->serial_);
}

void Lifecycle::Build(Object& object, const Builder& build) {
    // While dormant, the tree's active flags stay false, so components added by the builder are
    // attached but not woken.
    object.isDormant_ = true;
    object.activeInHierarchy_ = false;
    try {
        build(object);
    } catch (...) {
        // The object stays dormant, so nothing in the half-built tree wakes before DestroyDue
        // takes it. For a scene root, which has no parent, the call does nothing.
        object.Destroy();
        throw;
    }
    for (Component* component : object.ComponentsOfTree()) {
        // Numbered afresh in tree order, so that at equal order a parent's components wake before
        // its children's, whatever order the builder added them in.
        if (!component->hasWoken_) component->serial_ = ++lastSerial;
    }
    object.isDormant_ = false;
    Refresh(object);
}

void Lifecycle::Admit(Component& component) {
    component.serial_ = ++lastSerial;
    Wake(component);
    Settle(component);
}

void Lifecycle::SpreadActivity(Object& object, bool active, std::vector<Component*>& affected) {
    active = active && object.activeSelf_ && !object.isDormant_;
    // A child's flag follows from its own setting and its parent's, so if this one stays as it
    // was, the tree below can be skipped.
    if (object.activeInHierarchy_ == active) return;
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : object.children_) SpreadActivity(*child, active, affected);
}

// Any of the calls may show or hide things again, so each one looks afresh at whether it is still due.
void Lifecycle::Refresh(Object& object) {
    std::vector<Component*> affected;
    SpreadActivity(object, !object.parent_ || object.parent_->activeInHierarchy_, affected);
    std::ranges::sort(affected, Precedes);
    // Two rounds, so that this refresh enables no component before the others have had their turn
    // to wake.
    for (Component* component : affected) Wake(*component);
    for (Component* component : affected) Settle(*component);
}

void Lifecycle::Wake(Component& component) {
    if (component.hasWoken_ || !component.object().activeInHierarchy_) return;
    // Set before the call, so that a Wake which leads back here does not run twice.
    component.hasWoken_ = true;
    component.Guarded([&] { component.Wake(); });
}

void Lifecycle::Settle(Component& component) {
    const bool live =
        component.hasWoken_ && component.enabled_ && component.object_ && component.object_->activeInHierarchy_;
    if (live == component.isLive_) return;
    // Flag and lists change before the call, so an Enable or Disable that hides or shows things
    // again starts from a settled state.
    component.isLive_ = live;
    List(component, live);
    component.Guarded([&] { live ? component.Enable() : component.Disable(); });
}

void Lifecycle::List(Component& component, bool listed) {
    const auto update = [&](std::vector<Component*>& list) {
        if (listed) {
            list.insert(std::ranges::upper_bound(list, &component, Precedes), &component);
        } else {
            std::erase(list, &component);
        }
    };
    // A component hidden before its Start leaves this list and comes back when shown; once started
    // it never returns.
    if (!component.hasStarted_) update(unstarted);
    if (component.passes_.frame) update(framed);
    if (component.passes_.physicsStep) update(stepped);
    if (component.passes_.redraw) update(redrawn);
}

void Lifecycle::RunStarts() {
    // A Start may bring in new components. They gather in the emptied list and start in the next
    // round, before any pass goes on.
    while (!unstarted.empty()) {
        for (Component* component : std::exchange(unstarted, {})) {
            if (!component->isLive_ || component->hasStarted_) continue;
            component->hasStarted_ = true;
            std::erase(unstarted, component);  // it is there again if an earlier Start hid and showed it
            component->Guarded([&] { component->Start(); });
        }
    }
}

void Lifecycle::RunPass(const std::vector<Component*>& list, void (Component::*call)()) {
    RunStarts();
    // The calls change the list, but nothing is freed before the end of the frame.
    static std::vector<Component*> snapshot;
    // All passes share this copy, so none may be started from within another's calls.
    snapshot = list;
    for (Component* component : snapshot) {
        if (component->isLive_ && component->hasStarted_) component->Guarded([&] { (component->*call)(); });
    }
}

void Lifecycle::RunFrames() { RunPass(framed, &Component::Frame); }

void Lifecycle::RunPhysicsSteps() { RunPass(stepped, &Component::PhysicsStep); }

void Lifecycle::RunRedraws() { RunPass(redrawn, &Component::Redraw); }

void Lifecycle::DestroyLater(Object& object, float delay) {
    // Scene roots have no parent and are passed over here; Scenes destroys them directly.
    if (object.parent_) doomed.push_back({object, Time::PreciseNow() + delay});
}

void Lifecycle::DestroyDue() {
    // By index: a Destroy call may doom more objects.
    for (size_t i = 0; i < doomed.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // An object doomed twice goes with the entry that falls due first: with delays of 5 and 2
        // it goes after 2, and the other entry then reads as empty.
        if (doomed[i].object && doomed[i].time <= Time::PreciseNow()) DestroyNow(*doomed[i].object);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
    Routines::Sweep();
}

void Lifecycle::DestroyNow(Object& object) {
    // Forces the whole tree inactive, so that Refresh stops the routines and disables what is live
    // before the first Destroy call.
    object.isDormant_ = true;
    Refresh(object);
    for (Component* component : object.ComponentsOfTree()) {
        if (component->hasWoken_) component->Guarded([&] { component->Destroy(); });
    }
    // Frees the routines' local variables while the objects and components they may refer to still
    // exist.
    Routines::Sweep();
    for (Component* component : object.ComponentsOfTree()) component->Expire();
    // Leaves the parent's list first, or the parent would later delete the object again.
    object.LinkTo(nullptr);
    delete &object;
}

}  // namespace dusk
