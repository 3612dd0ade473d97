/*
 * Runs coroutines as tasks that are resumed from outside once what they wait for has come.
 * `Component::start` wraps a routine in a `Task` and runs it up to its first wait;
 * `resumeRoutines` then continues the tasks that are due in each pass. A `co_await` inside a
 * routine reaches its task through `currentTask`: a `Wait` pauses the task, and another `Routine`
 * is pushed onto its stack.
 */
#include "platform/scene/Routine.h"

#include <vector>

#include "platform/scene/Internals.h"
#include "platform/scene/Time.h"

namespace oakhallow {

/// A started routine, together with the routines that it is waiting for.
struct detail::Task {
    Ref<Component> owner;
    std::vector<Routine::Handle> stack;  ///< Innermost last. Owned.
    Wait::Kind waitingFor = Wait::Kind::Frames;
    double deadline = 0;
    std::int64_t waitingSinceFrame = 0;
    bool waiting = false;
    bool executing = false;
    bool stopped = false;

    ~Task() { unwind(); }

    // Takes the coroutine over and leaves the `Routine` empty, so its destructor does not destroy
    // a frame that the stack now owns.
    void push(Routine& routine) { stack.push_back(std::exchange(routine.handle_, {})); }
    void wait(const Wait& wait);
    bool isDue(RoutinePass pass) const;
    /// Runs up to the next wait; false if the routine has ended instead.
    bool run();
    void stop();
    void unwind();
};

namespace {

using detail::Task;

Task* currentTask = nullptr;

/// In the order in which they began to wait. Never freed, as it may outlive what its routines hold.
std::vector<std::shared_ptr<Task>>& waitingTasks() {
    static auto* tasks = new std::vector<std::shared_ptr<Task>>;
    return *tasks;
}

}  // namespace

void Task::wait(const Wait& wait) {
    waiting = true;
    waitingFor = wait.kind;
    waitingSinceFrame = Time::frameCount();
    // The tolerance lets a wait end on time in spite of rounding. A wait of 0.5 seconds begun at
    // 10 is due just under 10.5.
    deadline = wait.amount - timeTolerance;
    if (wait.kind == Wait::Kind::GameSeconds) deadline += gameSeconds();
    if (wait.kind == Wait::Kind::RealSeconds) deadline += realSeconds();
}

bool Task::isDue(detail::RoutinePass pass) const {
    const auto framesWaited = static_cast<double>(Time::frameCount() - waitingSinceFrame);
    // Waits for time or frames never end in the frame they began in, so even `seconds(0)` and
    // `frames(0)` take one. The other two kinds only need their pass to come round.
    const bool laterFrame = pass == RoutinePass::Frame && framesWaited > 0;
    switch (waitingFor) {
        case Wait::Kind::GameSeconds: return laterFrame && gameSeconds() >= deadline;
        case Wait::Kind::RealSeconds: return laterFrame && realSeconds() >= deadline;
        case Wait::Kind::Frames: return laterFrame && framesWaited >= deadline;
        case Wait::Kind::EndOfFrame: return pass == RoutinePass::EndOfFrame;
        case Wait::Kind::PhysicsStep: return pass == RoutinePass::PhysicsStep;
    }
    return false;
}

bool Task::run() {
    // Runs can nest, as a routine may start another, so the outer task is put back afterwards.
    Task* const outer = std::exchange(currentTask, this);
    executing = true;
    waiting = false;
    while (!stack.empty() && !waiting) {
        const Routine::Handle innermost = stack.back();
        innermost.resume();
        // Not done means that it began a wait, which ends the loop, or pushed an inner routine,
        // which is resumed next. Once done it is popped, and the one that awaited it goes on.
        if (!innermost.done()) continue;
        if (const std::exception_ptr failure = innermost.promise().failure) {
            guarded("a routine", owner.get(), [&] { std::rethrow_exception(failure); });
            // The failure is not passed to the awaiting routine: with `waiting` still false, the
            // whole task is stopped below.
            break;
        }
        stack.pop_back();
        innermost.destroy();
    }
    executing = false;
    currentTask = outer;
    if (stopped || !waiting) stop();
    return !stopped;
}

void Task::stop() {
    stopped = true;
    // A running frame must not be destroyed, so a routine that stops itself is unwound when `run`
    // gets control back.
    if (!executing) unwind();
}

void Task::unwind() {
    while (!stack.empty()) {
        const Routine::Handle innermost = stack.back();
        // Popped before it is destroyed, so that a destructor that stops this task again does not
        // destroy the frame twice.
        stack.pop_back();
        innermost.destroy();
    }
}

void detail::resumeRoutines(RoutinePass pass) {
    auto& tasks = waitingTasks();
    // The count is fixed first: tasks added during the pass wait for a later one. Indices are used
    // because adding may move the array.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->stopped || !tasks[i]->isDue(pass)) continue;
        // Moving it out keeps the task alive while it runs and leaves a null entry, which is
        // erased after the loop.
        std::shared_ptr<Task> task = std::move(tasks[i]);
        if (task->run()) tasks.push_back(std::move(task));
    }
    std::erase_if(tasks, [](const auto& task) { return !task || task->stopped; });
}

int detail::routineCount() {
    return static_cast<int>(
        std::ranges::count_if(waitingTasks(), [](const auto& task) { return task && !task->stopped; }));
}

void Wait::await_suspend(std::coroutine_handle<>) const noexcept { currentTask->wait(*this); }

void Routine::await_suspend(std::coroutine_handle<>) { currentTask->push(*this); }

RoutineHandle::operator bool() const {
    const auto task = state();
    return task && !task->stopped;
}

void RoutineHandle::stop() const {
    if (const auto task = state()) task->stop();
}

Routine finished(RoutineHandle routine) {
    while (routine) co_await nextFrame();
}

RoutineHandle Component::start(Routine routine) {
    // A refused routine is destroyed without having run at all, as routines begin suspended.
    if (!node().isActive() || dying_) return {};
    const auto task = std::make_shared<Task>();
    task->owner = this;
    task->push(routine);

    if (routines_.size() == routines_.capacity()) {
        std::erase_if(routines_, [](const RoutineHandle& started) { return !started; });
    }
    // Recorded before the first run, so that `stopRoutines` called from within it reaches this
    // task too.
    routines_.emplace_back(task);
    if (task->run()) waitingTasks().push_back(task);
    return RoutineHandle(task);
}

void Component::stopRoutines() {
    // The list is emptied first, so code that runs while frames are destroyed does not change the
    // list being walked.
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.stop();
}

}  // namespace oakhallow
