#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace oakhallow {

class BehaviourTree;

/// What a task answers to a tick. `Inactive` means that it has nothing left to do, and counts as a success.
enum class Status { Inactive, Failure, Success, Running };

/// A task is any copyable struct with a `tick`. It may also have:
/// - `wake(tree)`, called once before its first start;
/// - `start(tree)`, called each time the tree enters it;
/// - `end(tree)`, called when it has finished or is cut short.
template <class T>
concept Task = requires(T task, BehaviourTree& tree) {
    { task.tick(tree) } -> std::same_as<Status>;
};

/// One task of any kind, held by value: copying it copies the whole branch below it.
class Behaviour {
public:
    Behaviour() = default;
    template <Task T>
    Behaviour(T task) : task_(std::make_unique<Model<T>>(std::move(task))) {}

    Behaviour(const Behaviour& other) : task_(other.task_ ? other.task_->copy() : nullptr) {}
    Behaviour(Behaviour&&) = default;
    Behaviour& operator=(const Behaviour& other) { return *this = Behaviour(other); }
    Behaviour& operator=(Behaviour&&) = default;

    /// Starts the task unless it is running, ticks it, and ends it once it has an answer. Never answers `Inactive`.
    Status run(BehaviourTree& tree);

    /// Ends the task if it is running.
    void abort(BehaviourTree& tree);

private:
    struct Concept {
        virtual ~Concept() = default;
        virtual std::unique_ptr<Concept> copy() const = 0;
        virtual void wake(BehaviourTree& tree) = 0;
        virtual void start(BehaviourTree& tree) = 0;
        virtual Status tick(BehaviourTree& tree) = 0;
        virtual void end(BehaviourTree& tree) = 0;
    };

    template <class T>
    struct Model final : Concept {
        T task;

        explicit Model(T task) : task(std::move(task)) {}
        std::unique_ptr<Concept> copy() const override { return std::make_unique<Model>(task); }
        Status tick(BehaviourTree& tree) override { return task.tick(tree); }
        void wake([[maybe_unused]] BehaviourTree& tree) override {
            if constexpr (requires { task.wake(tree); }) task.wake(tree);
        }
        void start([[maybe_unused]] BehaviourTree& tree) override {
            if constexpr (requires { task.start(tree); }) task.start(tree);
        }
        void end([[maybe_unused]] BehaviourTree& tree) override {
            if constexpr (requires { task.end(tree); }) task.end(tree);
        }
    };

    std::unique_ptr<Concept> task_;
    bool awake_ = false;
    bool running_ = false;
};

}  // namespace oakhallow
