/*
 * Exercises the scene runtime from the outside: node life cycle, references, events, routines,
 * pooling, transforms and tweens. Many tests attach a probe component that writes its callbacks
 * into one shared list, advance the game by frames, then compare what the list holds. Reading the
 * list empties it, so an expectation covers just what happened since the read before. The
 * transform and tween tests look at node values and local counters instead.
 */
#include "support/Testing.h"

namespace oakhallow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> story;

std::vector<std::string> told() { return std::exchange(story, {}); }

/// Notes each of its callbacks, and runs `hooks` at them.
struct Witness : Component {
    OrderedMap<std::string, std::function<void()>> hooks;
    Ref<Node> friendNode;
    Ref<Witness> friendWitness;
    Event<int> rang;
    RoutineHandle routine;
    int heard = 0;

    using Component::listen;
    void hear(int amount) { heard += amount; }
    void note(const std::string& what) {
        // The note goes in before the hook runs, so the moment is on record even when the hook
        // destroys the node or reloads the scene.
        story.push_back(node().name + " " + what);
        if (auto* hook = hooks.find(what)) (*hook)();
    }
    Routine count(float interval) {
        while (true) {
            // Ticks before waiting: a started routine runs at once up to its first wait, so the
            // first tick is noted inside the start call.
            note("tick");
            co_await seconds(interval);
        }
    }

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

Witness& witness(const std::string& name) {
    Witness& made = sceneRoot().addChild(name).add<Witness>();
    // This frame uses up the start callback, and the read after it drops the setup notes, so a
    // test begins with an empty story.
    runFrames(1);
    told();
    return made;
}

Ref<Node> family() {
    // The links cross in both directions, parent to child, child to parent and event to child, so
    // a copy has something to redirect in each case.
    return makeTemplate("a", [](Node& root) {
        Witness& parent = root.add<Witness>();
        Witness& child = root.addChild("b", {1, 0}).add<Witness>();
        parent.friendWitness = child;
        child.friendNode = root;
        parent.rang.bind(child, &Witness::hear);
    });
}

TEST(Scene, RunsCallbacksInOrderAndDestroysAtTheFramesEnd) {
    const Ref<Node> made = instantiate(family());
    EXPECT_THAT(told(), ElementsAre("a create", "b create", "a enable", "b enable"));
    destroy(made);
    // Destruction is deferred: the reference holds until the frame ends, and the frame still
    // delivers the pending start callbacks before disable and destroy.
    EXPECT_TRUE(made);
    runFrames(1);
    EXPECT_THAT(told(), ElementsAre("a start", "b start", "a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(made);

    instantiate(family());
    EXPECT_FALSE(made) << "a reused slot must not revive an old reference";
}

TEST(Scene, CopyPointsInnerReferencesAtItselfAndInheritsNothingRunning) {
    Witness& outsider = witness("outsider");
    Witness& first = *instantiate(family())->get<Witness>();
    // Unlike the links made in the template, this one points outside the copied tree, so the copy
    // must keep it as it is.
    first.friendNode = outsider.node();
    // A subscription made at run time is not copied, while the binding from the template is.
    // Raising 5 on the copy therefore reaches its own child alone: 5, 0, 0.
    first.rang.subscribe(&outsider, &Witness::hear);
    first.routine = first.start(first.count(1));

    Witness& second = *instantiate(first.node())->get<Witness>();
    EXPECT_EQ(second.friendWitness->node().parent(), &second.node());
    EXPECT_EQ(second.friendWitness->friendNode, &second.node());
    EXPECT_EQ(second.friendNode, &outsider.node());
    EXPECT_FALSE(second.routine);
    second.rang.raise(5);
    EXPECT_THAT((std::vector{second.friendWitness->heard, first.friendWitness->heard, outsider.heard}),
                ElementsAre(5, 0, 0));
}

TEST(Scene, AnEmptyReferenceEndsOnlyItsOwnListener) {
    Witness& w = witness("w");
    // The reference was never set, so using it throws inside this listener. The second listener
    // must still hear the 2.
    w.listen(w.rang, [&] { w.friendNode->setActive(false); });
    w.listen(w.rang, &Witness::hear);
    expectExceptions(1);
    w.rang.raise(2);
    EXPECT_EQ(w.heard, 2);
    EXPECT_EQ(timesLogged("empty reference to Node, in a listener of"), 1);
}

TEST(Scene, EventsDeliverToASnapshotAndForgetTheDisabled) {
    Event<int> bell;
    Witness &a = witness("a"), &b = witness("b"), &c = witness("c");
    // Changes the list during delivery. The first raise still reaches b, which gives it 1, but not
    // c. The second reaches c alone, which gives it 10.
    a.listen(bell, [&] {
        bell.unsubscribe(b);
        bell.unsubscribe(a);
        c.listen(bell, &Witness::hear);
    });
    b.listen(bell, &Witness::hear);
    bell.raise(1);
    bell.raise(10);
    // Disabling drops the subscription and enabling does not bring it back, so the 100 is heard by
    // nobody.
    c.setEnabled(false);
    c.setEnabled(true);
    bell.raise(100);
    EXPECT_EQ(b.heard, 1);
    EXPECT_EQ(c.heard, 10);
}

TEST(Scene, RoutinesFollowGameTimeAndDieWithTheirNodesActivity) {
    Witness& w = witness("w");
    const RoutineHandle routine = w.start(w.count(0.5f));
    EXPECT_THAT(told(), ElementsAre("w tick"));
    // At half speed the 0.5 s wait takes 1 s of real time, which is 60 frames: nothing after 59, a
    // tick on the next.
    Time::setScale(0.5f);
    runFrames(59);
    EXPECT_THAT(told(), IsEmpty());
    runFrames(1);
    EXPECT_THAT(told(), ElementsAre("w tick"));

    w.node().setActive(false);
    // On an inactive node a start gives back an empty handle, and activating the node again
    // revives neither this routine nor the earlier one.
    EXPECT_FALSE(w.start(w.count(0.5f)));
    w.node().setActive(true);
    EXPECT_FALSE(routine);
    EXPECT_EQ(runtimeCounts().routines, 0);
}

Routine inner(Ref<Witness> w) {
    co_await nextFrame();
    w->note("inner");
}

Routine outer(Ref<Witness> w) {
    co_await inner(w);
    w->note("outer");
    co_await nextFrame();
    w->note("last");
}

TEST(Scene, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    Witness& w = witness("w");
    // The stop arrives while both routines are on the stack. The inner one returns, the outer one
    // notes its line and ends at its next wait, so "last" is never told.
    w.hooks["inner"] = [&] { w.stopRoutines(); };
    w.start(outer(w));
    runFrames(3);
    EXPECT_THAT(told(), ElementsAre("w inner", "w outer"));
}

TEST(Scene, SurvivesDestroyingDespawningAndReloadingFromAnyCallback) {
    registerScene(0, [](Node& root) { Pool::create("P", root); });
    const std::function<void(Node&)> upsets[] = {
        [](Node& node) { destroy(node); },
        [](Node& node) { despawn(node); },
        [](Node& node) { destroy(node.parent()); },
        [](Node& node) { destroy(node.get<Witness>()); },
        [](Node& node) { instantiate(family(), node); },
        [](Node&) { loadScene(0); },
    };
    for (const auto& upset : upsets) {
        // The "tick" hook fires already inside the start call below, before the tween exists. The
        // others fire during the frames that follow or in the teardown.
        for (const char* moment : {"start", "tick", "tween", "disable", "destroy"}) {
            loadScene(0);
            runFrames(1);
            const Ref<Node> node = Pool::named("P")->spawn(family());
            Witness& w = *node->get<Witness>();
            w.hooks[moment] = [&] { upset(w.node()); };
            w.start(w.count(0.02f));
            tweenScale(node, 2, 0.05f).onComplete(w, [&] { w.note("tween"); });
            runFrames(5);
            // The reload tears down whatever the upset left behind, and two frames let that finish
            // before the counts are taken.
            loadScene(0);
            runFrames(2);

            const RuntimeCounts left = runtimeCounts();
            EXPECT_THAT((std::vector{left.nodes, left.routines, left.tweens}), ElementsAre(1, 0, 0)) << moment;
            // Counts the notes of nodes named "a", including copies added by the upset. Each
            // create needs its destroy, and each enable its disable.
            auto times = [](const char* what) { return std::ranges::count(story, std::string("a ") + what); };
            EXPECT_EQ(times("enable"), times("disable")) << moment;
            EXPECT_EQ(times("create"), times("destroy")) << moment;
            told();
        }
    }
}

TEST(Scene, PoolReusesObjectsAndOldHoldersNotice) {
    const Ref<Pool> pool = Pool::create("P");
    const Ref<Node> first = pool->spawn(family(), {3, 4});
    const PooledRef held = first;
    // This delayed request is still pending when the node is despawned at once and spawned again.
    // It must not end that second use.
    pool->despawn(first, 1);
    pool->despawn(first);
    pool->despawn(first);
    EXPECT_FALSE(held);

    EXPECT_EQ(pool->spawn(family(), {5, 6}), first);
    EXPECT_NE(pool->spawn(family()), first) << "despawning twice must not list it twice";
    EXPECT_EQ(first->position(), Vec2(5, 6));
    EXPECT_FALSE(held);
    runSeconds(2);
    EXPECT_TRUE(pool->isSpawned(first)) << "the delayed despawn belonged to its earlier use";
}

TEST(Scene, ReparentingKeepsTheWorldTransformEvenUnderAMirror) {
    Node& mirror = sceneRoot().addChild("mirror", {2, 1});
    mirror.setYaw(180);
    mirror.setLocalRotation(30);
    mirror.setLocalScale(2);
    Node& arrow = sceneRoot().addChild("arrow", {5, 5});
    arrow.setRotation(70);
    // The point lies off the arrow's axis, so a flipped arrow would miss it even with the right
    // angle.
    const Vec2 tip = arrow.toWorld({1, 0.5f});

    for (Node* parent : {&mirror, &sceneRoot()}) {
        arrow.setParent(parent);
        EXPECT_LT(glm::distance(arrow.toWorld({1, 0.5f}), tip), 1e-4f);
        EXPECT_NEAR(arrow.rotation(), 70, 1e-3f);
    }
    EXPECT_EQ(arrow.yaw(), 0);
}

TEST(Tween, ReadsItsStartAfterTheDelayAndCompletesOnce) {
    Node& node = sceneRoot().addChild("n");
    int completed = 0;
    const Tween move = tweenPositionX(node, 10, 1).relative().delay(0.5f).onComplete(node, [&] { ++completed; });
    tweenPositionY(node, 3, 0).onComplete(node, [&] { completed += 10; });
    // Moves the node during the delay. The relative tween must start from 100, so half of its
    // second later it is at 100 + 10 * 0.75.
    node.setPosition({100, 0});
    runSeconds(1);
    EXPECT_NEAR(node.position().x, 107.5f, 1e-3f) << "out-quad at half time";
    move.complete();
    move.complete();
    runSeconds(1);
    EXPECT_EQ(node.position(), Vec2(110, 3));
    EXPECT_EQ(completed, 11);
}

TEST(Tween, LoopsPunchesAndPathsEndWhereTheyShould) {
    Node& node = sceneRoot().addChild("n");
    tweenLocalRotation(node, 90, 0.1f).loops(2, Loop::Yoyo);
    punchScale(node, 0.5f, 0.2f, 2);
    std::vector<int> reached;
    tweenPath(node, {{1, 1}, {2, 0}}, 0.3f, {.onWaypoint = [&](int i) { reached.push_back(i); }, .owner = node});
    runFrames(4);
    EXPECT_NEAR(node.localScale().x, 1.5f, 1e-3f);
    // Starts while the scale is still 1.5. The punch has to return to the resting scale of 1, not
    // to the value it found.
    punchScale(node, 0.5f, 0.2f, 2);
    runSeconds(1);
    EXPECT_EQ(node.localScale(), Vec2(1, 1)) << "overlapping punches must not drift";
    EXPECT_EQ(node.localRotation(), 0);
    EXPECT_EQ(node.position(), Vec2(2, 0));
    EXPECT_THAT(reached, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace oakhallow
