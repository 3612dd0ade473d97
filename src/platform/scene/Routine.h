#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/scene/Ref.h"

namespace oakhallow {

namespace detail {

/// A weak handle to something that is running. A copy of a tree does not inherit it.
template <class State>
class RunningHandle {
public:
    RunningHandle() = default;
    explicit RunningHandle(const std::shared_ptr<State>& state) : state_(state) {}
    RunningHandle(const RunningHandle& other) {
        if (!copyingTree) state_ = other.state_;
    }
    RunningHandle& operator=(const RunningHandle&) = default;

protected:
    std::shared_ptr<State> state() const { return state_.lock(); }

private:
    std::weak_ptr<State> state_;
};

struct Task;

}  // namespace detail

/// What a routine waits for. Make one with the functions below.
struct Wait {
    enum class Kind { GameSeconds, RealSeconds, Frames, EndOfFrame, PhysicsStep };
    Kind kind;
    double amount;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept;
    void await_resume() const noexcept {}
};

/// Seconds of game time, which follows the time scale. Like every wait for time, it costs at least a frame.
inline Wait seconds(float duration) { return {Wait::Kind::GameSeconds, duration}; }
inline Wait realSeconds(float duration) { return {Wait::Kind::RealSeconds, duration}; }
inline Wait frames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
inline Wait nextFrame() { return frames(1); }
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }
inline Wait nextPhysicsStep() { return {Wait::Kind::PhysicsStep, 0}; }

/// A timed sequence, written as a coroutine. Hand it to `Component::start`, or `co_await` it inside another routine.
///
/// Take parameters by value, and write `co_await` only as a whole statement. A member routine uses its `this`, so
/// start it on that same component.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}

private:
    friend struct detail::Task;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A started routine. It tests true while the routine runs.
class RoutineHandle : public detail::RunningHandle<detail::Task> {
public:
    using RunningHandle::RunningHandle;

    explicit operator bool() const;
    /// A routine that stops itself runs on to its next wait. Stopping one that has ended does nothing.
    void stop() const;
};

/// Waits until a routine that was started on its own has ended.
Routine finished(RoutineHandle routine);

}  // namespace oakhallow
