/*
 * Implements the general tasks as small structs that the functions at the bottom wrap into
 * Behaviours. Each composite ticks its children through Behaviour::run and aborts them in its
 * `end`, so no child outlives its parent's run. Several functions share one struct and differ only
 * in the answers they give it: sequence and selector use InTurn, and repeat, attempt and the
 * until-functions use Translate.
 */
#include "platform/ai/Composites.h"

#include <optional>

#include "platform/scene/Scene.h"

namespace oakhallow::ai {
namespace {

// Children that are not running ignore the abort, so the whole list can be passed.
void abortAll(std::vector<Behaviour>& children, BehaviourTree& tree) {
    for (Behaviour& child : children) child.abort(tree);
}

/// Goes from child to child for as long as they answer `goOn`.
struct InTurn {
    std::vector<Behaviour> children;
    Status goOn;
    std::size_t current = 0;

    void start(BehaviourTree&) { current = 0; }
    void end(BehaviourTree& tree) { abortAll(children, tree); }
    Status tick(BehaviourTree& tree) {
        for (; current < children.size(); ++current) {
            const Status status = children[current].run(tree);
            // Running leaves the loop too, with `current` still on that child. The next tick
            // resumes there and does not ask the earlier children again.
            if (status != goOn) return status;
        }
        // Also the answer for an empty list: an empty sequence succeeds and an empty selector
        // fails.
        return goOn;
    }
};

struct Parallel {
    std::vector<Behaviour> children;
    std::vector<bool> done{};

    void start(BehaviourTree&) { done.assign(children.size(), false); }
    void end(BehaviourTree& tree) { abortAll(children, tree); }
    Status tick(BehaviourTree& tree) {
        Status overall = Status::Success;
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Running a finished child would start it again, so it sits out until the slowest one
            // is done.
            if (done[i]) continue;
            const Status status = children[i].run(tree);
            if (status == Status::Failure) return status;
            done[i] = status == Status::Success;
            if (!done[i]) overall = Status::Running;
        }
        return overall;
    }
};

struct Race {
    std::vector<Behaviour> children;

    void end(BehaviourTree& tree) { abortAll(children, tree); }
    Status tick(BehaviourTree& tree) {
        // Order decides a tie: the first child found finished gives the answer, and those after it
        // are not ticked any more. Without children the race never ends.
        for (Behaviour& child : children) {
            const Status status = child.run(tree);
            if (status != Status::Running) return status;
        }
        return Status::Running;
    }
};

/// Gives its own answer for the child's success and for its failure. A finished child starts again at the next tick.
struct Translate {
    Behaviour child;
    Status onSuccess;
    Status onFailure;

    void end(BehaviourTree& tree) { child.abort(tree); }
    Status tick(BehaviourTree& tree) {
        const Status status = child.run(tree);
        if (status == Status::Running) return status;
        // With Running as the translation, this task stays alive although its child has ended.
        // That is how repeat and the until-functions loop.
        return status == Status::Success ? onSuccess : onFailure;
    }
};

struct Every {
    float interval;
    Behaviour child;
    float left = 0;

    // Starting at zero lets the first tick through to the child at once.
    void start(BehaviourTree&) { left = 0; }
    void end(BehaviourTree& tree) { child.abort(tree); }
    Status tick(BehaviourTree& tree) {
        left -= Time::delta();
        if (!Time::runOut(left)) return Status::Running;
        // Set afresh, not added to, so the overshoot is lost: at 0.2 seconds a frame, an interval
        // of 0.5 comes round every 0.6.
        left = interval;
        return child.run(tree);
    }
};

struct Pause {
    float shortest;
    float longest;
    Status answer = Status::Success;
    float left = 0;

    // Equal or reversed bounds give exactly `shortest`, which is how the fixed waits are made.
    void start(BehaviourTree&) { left = shortest < longest ? Random::range(shortest, longest) : shortest; }
    Status tick(BehaviourTree&) {
        // Tested before the time is taken off, so a wait of zero succeeds in its first tick.
        if (Time::runOut(left)) return answer;
        left -= Time::delta();
        return Status::Running;
    }
};

Status verdict(bool holds) { return holds ? Status::Success : Status::Failure; }

struct Chance {
    float probability;

    Status tick(BehaviourTree&) const { return verdict(Random::value() < probability); }
};

struct IsSet {
    Shared<bool> flag;

    // Reading a flag that nobody has set declares it as false, so the test fails.
    Status tick(BehaviourTree& tree) { return verdict(tree[flag]); }
};

struct Assign {
    Shared<bool> flag;
    bool value;

    Status tick(BehaviourTree& tree) {
        tree[flag] = value;
        return Status::Success;
    }
};

}  // namespace

Behaviour sequence(std::vector<Behaviour> children) { return InTurn{std::move(children), Status::Success}; }

Behaviour selector(std::vector<Behaviour> children) { return InTurn{std::move(children), Status::Failure}; }

Behaviour parallel(std::vector<Behaviour> children) { return Parallel{std::move(children)}; }

Behaviour race(std::vector<Behaviour> children) { return Race{std::move(children)}; }

Behaviour repeat(Behaviour child) { return Translate{std::move(child), Status::Running, Status::Running}; }

Behaviour untilFailure(Behaviour child) { return Translate{std::move(child), Status::Running, Status::Success}; }

Behaviour untilSuccess(Behaviour child) { return Translate{std::move(child), Status::Success, Status::Running}; }

Behaviour attempt(Behaviour child) { return Translate{std::move(child), Status::Success, Status::Success}; }

Behaviour timeOut(float seconds, Behaviour child) {
    // The child stands before the pause, so finishing in the very tick in which the time runs out
    // still counts.
    return race({std::move(child), Pause{seconds, seconds, Status::Failure}});
}

Behaviour every(float seconds, Behaviour child) { return Every{seconds, std::move(child)}; }

Behaviour wait(float seconds) { return Pause{seconds, seconds}; }

Behaviour wait(float shortest, float longest) { return Pause{shortest, longest}; }

Behaviour chance(float probability) { return Chance{probability}; }

Behaviour isSet(Variable<bool> flag) { return IsSet{flag}; }

Behaviour assign(Variable<bool> flag, bool value) { return Assign{flag, value}; }

}  // namespace oakhallow::ai
