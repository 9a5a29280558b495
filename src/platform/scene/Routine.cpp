/*
 * Runs coroutines as tasks owned by components. StartRoutine runs one at once up to its first
 * wait; a wait records in the task when it is due and which coroutine to continue, and ResumeDue
 * goes on from there. Stopping a task only makes HasEnded true; Sweep frees it later.
 */
#include "platform/scene/Routine.h"

#include <vector>

#include "platform/scene/Component.h"

namespace dusk {

struct RoutineTask {
    RoutineTask(Routine started, Component& component)
        : routine(std::move(started)), innermost(routine.handle_), owner(component), life(component.routineLife_) {
        // The waits find the task through the promise; an awaited routine copies the pointer from
        // its caller.
        routine.handle_.promise().task = this;
    }

    // A routine that is ended while it runs goes on to its next wait, and is never resumed from there.
    bool HasEnded() const { return isStopped || !owner || owner->routineLife_ != life || routine.handle_.done(); }

    bool IsDue() const {
        const double now = isRealTime ? Time::PreciseRealNow() : Time::PreciseNow();
        // The frame test holds a routine back until a later frame even if its deadline has already
        // passed.
        return now >= deadline && Time::FrameCount() > waitFrame && !awaited.isRunning();
    }

    void Resume() {
        innermost.resume();
        // An error that escaped the routine is kept in its promise; this rethrows it inside the
        // owner's guard.
        if (routine.handle_.done()) owner->Guarded([this] { routine.await_resume(); });
    }

    Routine routine;
    // The coroutine at the current wait: the routine itself or one it awaits, however deep.
    std::coroutine_handle<> innermost;
    Ref<Component> owner;
    // The owner's number at the start; once the owner's differs, this task counts as ended.
    int life;
    bool isStopped = false;

    double deadline = 0;
    bool isRealTime = false;
    std::int64_t waitFrame = 0;
    RunningRoutine awaited;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>> tasks;

}  // namespace

RunningRoutine Component::StartRoutine(Routine routine) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine), *this);
    // On a hidden object the routine still runs to its first wait, but no further.
    task->isStopped = !object().activeInHierarchy();
    tasks.push_back(task);
    task->Resume();
    return RunningRoutine(task);
}

void Wait::await_suspend(Routine::Handle waiting) const {
    constexpr double kRoundingSlack = 1e-6;  // so that nine frames of 1/90 s make 0.1 s
    RoutineTask& task = *waiting.promise().task;
    task.innermost = waiting;
    task.isRealTime = isRealTime_;
    task.deadline = (isRealTime_ ? Time::PreciseRealNow() : Time::PreciseNow()) + seconds_ - kRoundingSlack;
    task.waitFrame = Time::FrameCount();
}

bool RunningRoutine::isRunning() const {
    const auto task = task_.lock();
    return task && !task->HasEnded();
}

void RunningRoutine::Stop() const {
    if (const auto task = task_.lock()) task->isStopped = true;
}

void RunningRoutine::await_suspend(Routine::Handle waiting) const {
    // Sets the coroutine to continue and the earliest frame; awaited then holds the task until the
    // other routine has ended.
    NextFrame().await_suspend(waiting);
    waiting.promise().task->awaited = *this;
}

void Routines::ResumeDue() {
    // By index: the list grows as routines start others.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        // Sweep must not run during this loop, as it frees tasks and shortens the list.
        RoutineTask& task = *tasks[i];
        if (task.IsDue() && !task.HasEnded()) task.Resume();
    }
}

void Routines::Sweep() {
    std::vector<std::shared_ptr<RoutineTask>> ended;  // freed last, since a local's destructor may start a routine
    for (auto& task : tasks) {
        if (task->HasEnded()) ended.push_back(std::move(task));
    }
    // Moving the ended tasks out left null entries behind.
    if (!ended.empty()) std::erase(tasks, nullptr);
}

}  // namespace dusk
