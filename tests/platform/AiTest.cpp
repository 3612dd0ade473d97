/*
 * Runs behaviour trees and path finding in a live scene and checks what they answer. Steps append
 * their starts and ends to a text variable of the tree, so one string shows the order of events
 * and who was cut short. The composite cases call run on a branch by hand, and the other tree
 * tests plant a root and let frames pass. The path tests scan a small graph of nodes and ask it
 * directly or through a Seeker, which answers by callback.
 */
#include "platform/ai/Composites.h"
#include "platform/ai/PointGraph.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

using namespace ai;
using enum Status;

constexpr Variable<std::string> trace{"trace"};

/// Runs for some ticks and then answers. It traces its start as its name and its end as a dot after its name.
struct Step {
    std::string name;
    Status answer = Success;
    int ticks = 0;
    int left = 0;

    void start(BehaviourTree& tree) {
        left = ticks;
        tree[trace] += name;
    }
    // Compares before it counts down, so the answer comes on run ticks + 1: with ticks = 1 the
    // first run sees 1 and the second sees 0. Only start refills left.
    Status tick(BehaviourTree&) { return left-- > 0 ? Running : answer; }
    void end(BehaviourTree& tree) const { tree[trace] += name + "."; }
};

BehaviourTree& plant(Behaviour root = {}) {
    auto& tree = sceneRoot().addChild("Unit").add<BehaviourTree>();
    tree.root = std::move(root);
    return tree;
}

TEST(BehaviourTree, CompositesAnswerAndEndTheirChildren) {
    struct Case {
        const char* what;
        Behaviour branch;
        Status answer;
        int ticks;
        const char* trace;
    };
    // A step a that starts and ends leaves "aa.". In the first case run 1 leaves "a", and run 2
    // ends a, then starts and ends b, so the trace is "aa.bb." and c is not reached.
    Case cases[] = {
        {"sequence stops at a failure", sequence({Step{"a", Success, 1}, Step{"b", Failure}, Step{"c"}}), Failure, 2,
         "aa.bb."},
        {"inactive counts as success", sequence({Step{"a", Inactive}, Step{"b"}}), Success, 1, "aa.bb."},
        {"selector stops at a success", selector({Step{"a", Failure}, Step{"b"}, Step{"c"}}), Success, 1, "aa.bb."},
        {"parallel waits for all", parallel({Step{"a"}, Step{"b", Success, 2}}), Success, 3, "aa.bb."},
        {"parallel fails early", parallel({Step{"a", Success, 9}, Step{"b", Failure, 1}}), Failure, 2, "abb.a."},
        {"race cuts the loser short", race({Step{"a", Success, 9}, Step{"b", Failure, 2}}), Failure, 3, "abb.a."},
        {"repeat restarts once a tick", race({repeat(Step{"a"}), Step{"b", Success, 1}}), Success, 2, "aa.baa.b."},
        {"untilFailure", untilFailure(Step{"a", Failure}), Success, 1, "aa."},
        {"attempt", attempt(Step{"a", Failure}), Success, 1, "aa."},
    };
    for (Case& test : cases) {
        SCOPED_TRACE(test.what);
        BehaviourTree& tree = plant();
        for (int tick = 1; tick < test.ticks; ++tick) EXPECT_EQ(test.branch.run(tree), Running);
        EXPECT_EQ(test.branch.run(tree), test.answer);
        EXPECT_EQ(tree[trace], test.trace);
    }
}

TEST(BehaviourTree, TimeOutFollowsGameTime) {
    BehaviourTree& tree = plant(selector({timeOut(1, Step{"a", Success, 999}), Step{"b", Success, 999}}));
    // At half speed 1.9 s make 0.95 s of game time, just short of the limit of 1, and 0.2 s more
    // make 1.05. Then a is ended and the selector goes on to b.
    Time::setScale(0.5f);
    runSeconds(1.9f);
    EXPECT_EQ(tree[trace], "a");
    runSeconds(0.2f);
    EXPECT_EQ(tree[trace], "aa.b");
}

TEST(BehaviourTree, SwitchingOffEndsTheRunningTaskAndOnStartsFromTheTop) {
    BehaviourTree& tree = plant(sequence({Step{"a"}, Step{"b", Success, 999}}));
    runFrames(2);
    tree.setEnabled(false);
    runFrames(2);
    EXPECT_EQ(tree[trace], "aa.bb.");
    tree.setEnabled(true);
    runFrames(1);
    EXPECT_EQ(tree[trace], "aa.bb.aa.b");
}

TEST(BehaviourTree, NothingStartsAfterATaskHasSwitchedItsUnitOff) {
    struct Vanish {
        Status tick(BehaviourTree& tree) const {
            // The unit goes off in the middle of the parallel's run: a has to be ended, and the
            // sequence must not start b although this task succeeds.
            tree.node().setActive(false);
            return Success;
        }
    };
    BehaviourTree& tree = plant(parallel({Step{"a", Success, 999}, sequence({Vanish{}, Step{"b"}})}));
    runFrames(2);
    EXPECT_EQ(tree[trace], "aa.");
}

TEST(BehaviourTree, ACopyHasItsOwnVariablesAndPointsAtItsOwnNodes) {
    static constexpr Variable<Ref<Node>> hand{"hand"};
    struct Mark {
        Shared<Ref<Node>> shared = hand;
        Shared<Ref<Node>> own;
        Status tick(BehaviourTree& tree) {
            tree[shared]->tag += "s";
            tree[own]->tag += "o";
            return Running;
        }
    };
    BehaviourTree& original = plant();
    Node& originalHand = original.node().addChild("Hand");
    original[hand] = originalHand;
    original.root = Mark{.own = Ref(originalHand)};
    runFrames(1);  // The original's task has found its variable by now.

    // The copy starts with the tag at "so" and adds its own "so". A reference that still led to
    // the original would lengthen the original's tag instead.
    const Ref<Node> copy = instantiate(original.node());
    original.setEnabled(false);
    runFrames(1);
    EXPECT_EQ(originalHand.tag, "so");
    EXPECT_EQ(copy->find("Hand")->tag, "soso");
}

/// A floor from 0 to 4 with a costly step from 1 to 2, a bridge over that step, and an island out of reach.
PointGraph& bridgeGraph() {
    Node& root = sceneRoot().addChild("Graph");
    for (Vec2 point : {Vec2{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {1.5f, 1}, {4, 5}}) root.addChild("Node", point);
    auto& graph = root.add<PointGraph>();
    graph.root = root;
    // Neighbours on the floor are 1 apart and the top of the bridge is about 1.12 from both its
    // ends, so these link. No node can be skipped.
    graph.maxLinkLength = 1.2f;
    graph.linkCost = [](Vec2 from, Vec2 to) { return from == Vec2{1, 0} && to == Vec2{2, 0} ? 9.f : 1.f; };
    graph.scan();
    return graph;
}

TEST(PointGraph, FindsTheCheapestWayToTheNearestReachableNode) {
    const PointGraph& graph = bridgeGraph();
    using Points = std::vector<Vec2>;
    // By linkCost the floor comes to 1 + 9 + 1 = 11 and the bridge to 1 + 1 + 1 + 1 = 4.
    EXPECT_EQ(graph.findPath({-1, 0}, {3, 0}).points, (Points{{0, 0}, {1, 0}, {1.5f, 1}, {2, 0}, {3, 0}}));
    EXPECT_EQ(graph.findPath({2, 0}, {1, 0}).points, (Points{{2, 0}, {1, 0}})) << "links are one-way";
    // The top of the bridge is about 4.72 from the island, nearer than the end of the floor at 5.
    EXPECT_EQ(graph.findPath({3, 0}, {4, 5}).points, (Points{{3, 0}, {2, 0}, {1.5f, 1}})) << "the island is cut off";
    // The node nearest to the start is (2, 0), but it lies behind on the way to the goal.
    EXPECT_EQ(graph.findPath({2.2f, 0}, {4, 0}).points, (Points{{3, 0}, {4, 0}})) << "no step back to a passed node";
}

TEST(Seeker, AnswersByTheEndOfTheFrameAndWithAnErrorWhenThereIsNoGraph) {
    auto& seeker = sceneRoot().addChild("Unit").add<Seeker>();
    std::vector<bool> errors;
    const auto ask = [&] {
        seeker.requestPath({0, 0}, {4, 0}, [&](const Path& path) { errors.push_back(path.error()); });
        EXPECT_FALSE(seeker.isIdle());
        runFrames(1);
        EXPECT_TRUE(seeker.isIdle());
    };
    ask();
    bridgeGraph();
    ask();
    EXPECT_THAT(errors, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace oakhallow
