#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace dusk {

struct RoutineTask;

// Timed work, written as a coroutine. Calling one only makes it; then either
//
//     StartRoutine(ProcFade());            runs it beside the caller, owned by that component, or
//     co_await ProcFade();                 runs it as a step of this routine (its errors arrive here).
//
// Pass parameters by value, and never make a capturing lambda a coroutine. Make lambdas and braced values in a
// statement of their own, not inside a co_await expression: g++ 12 destroys those twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().task = caller.promise().task;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    friend struct RoutineTask;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// What a routine can co_await. Every wait lasts until the next frame at least.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    Wait(float seconds, bool isRealTime) : seconds_(seconds), isRealTime_(isRealTime) {}
    void await_suspend(Routine::Handle waiting) const;

private:
    float seconds_;
    bool isRealTime_;
};

// Game time: it stands still at time scale 0.
inline Wait Seconds(float seconds) { return {seconds, false}; }
inline Wait RealSeconds(float seconds) { return {seconds, true}; }
inline Wait NextFrame() { return {0, true}; }

// A started routine. co_await it to go on once it has ended, for whatever reason.
class RunningRoutine {
public:
    RunningRoutine() = default;
    explicit RunningRoutine(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool isRunning() const;
    void Stop() const;

    bool await_ready() const { return !isRunning(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}

private:
    std::weak_ptr<RoutineTask> task_;
};

// For the frame loop.
class Routines {
public:
    static void ResumeDue();
    // Frees those that have ended, with their local variables.
    static void Sweep();
};

}  // namespace dusk
