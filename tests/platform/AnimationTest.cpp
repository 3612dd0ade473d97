/*
 * Plays a small set of clips on nodes and on a skeleton and checks poses, states and events after
 * an exact number of frames. The Animating tests make a fresh instance of a template whose Counter
 * adds up the events bound to it, and they read that count through a reference. The Posing tests
 * drive a rig through the same clips and read its bones from a node that follows one of them.
 * Frames last 1/60 s, so the expected numbers follow from the frame counts.
 */
#include <filesystem>

#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Assets.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

MATCHER_P2(At, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.02f; }

// Times of keys and events are fractions of the clip, not seconds: Strike lasts 0.5 s, so its
// spark shows and "Hit" is raised after 0.25 s. "Echo" shares that moment but comes later in the
// list, which the test of a listener that changes the state relies on.
const AnimationSet moves{
    .clips = {{.name = "Idle", .loop = true},
              {.name = "Walk",
               .loop = true,
               .speedParameter = "Pace",
               .tracks = {{"arm", Channel::X, {{0, 0}, {1, 1}}, Blend::Linear}},
               .events = {{0, "Step"}, {0.5f, "Step"}}},
              {.name = "Strike",
               .seconds = 0.5f,
               .next = "Idle",
               .tracks = {{"arm", Channel::Angle, hold(90)}, {"spark", Channel::Shown, {{0, 0}, {0.5f, 1}}}},
               .events = {{0.5f, "Hit"}, {0.5f, "Echo"}, {1, "Done"}}}},
    .transitions = {{"Idle", "Walk", "Walk", true, 0}, {"Walk", "Idle", "Walk", false, 0}}};

struct Counter : Component {
    int count = 0;
    void add() { ++count; }
};

/// A plain tree with an animator, an "arm" at (1, 0) and a hidden "spark".
Ref<Node> machine() {
    return makeTemplate("Machine", [](Node& root) {
        root.addChild("arm", {1, 0});
        root.addChild("spark").setActive(false);
        auto& animator = root.add<Animator>(moves);
        auto& counter = root.add<Counter>();
        // "Echo" is left out, so a whole Strike adds 2 to the count.
        for (const char* event : {"Step", "Hit", "Done"}) animator.on(event, counter, &Counter::add);
    });
}

class Animating : public testing::Test {
protected:
    // Has to stay the first member: the references below are initialised from it, in the order of
    // declaration.
    Ref<Node> root = instantiate(machine());
    Animator& animator = *root->get<Animator>();
    Node& arm = *root->find("arm");
    int& events = root->get<Counter>()->count;
};

TEST_F(Animating, ABoolHoldsItsStateAndEachLoopRaisesItsEventsOnceOnTheCopy) {
    animator.setFloat("Pace", 2);
    animator.setBool("Walk", true);
    runSeconds(1.1f);
    // At pace 2 the 1.1 s play 2.2 loops. "Step" comes at 0, 0.5, 1, 1.5 and 2, which makes 5, and
    // the arm is 0.2 into its track, added to its own x of 1.
    EXPECT_EQ(events, 5);
    EXPECT_THAT(arm.localPosition(), At(1.2f, 0));
    EXPECT_EQ(machine()->get<Counter>()->count, 0);

    animator.setBool("Walk", false);
    runFrames(1);
    EXPECT_EQ(animator.state(), "Idle");
    EXPECT_THAT(arm.localPosition(), At(1, 0));
}

TEST_F(Animating, AOneShotFadesInRaisesEventsEvenInOneLongFrameAndGoesOn) {
    animator.crossFade("Strike", 0.4f);
    runFrames(6);
    // Six frames are 0.1 s, and half of the 90 degrees is reached. The fade of 0.4 is thus a share
    // of the clip, 0.2 s of its 0.5 s.
    EXPECT_NEAR(arm.localRotation(), 45, 0.5f);
    EXPECT_FALSE(root->find("spark")->activeSelf());
    runFrames(12);
    EXPECT_TRUE(root->find("spark")->activeSelf());

    animator.play("Strike");
    events = 0;
    animator.speed = 100;
    // Each frame now covers about 1.67 s of animation, more than the whole clip, and still no
    // event may be lost. Idle has no tracks, so the arm and the spark must return to how they were
    // built.
    runFrames(3);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(animator.state(), "Idle");
    EXPECT_EQ(arm.localRotation(), 0);
    EXPECT_FALSE(root->find("spark")->activeSelf());
}

TEST_F(Animating, AListenerThatChangesTheStateEndsTheOldClip) {
    animator.event("Hit").bind([this] { root->setActive(false); });
    animator.event("Echo").bind([] { ADD_FAILURE(); });
    animator.play("Strike");
    runSeconds(1);
    EXPECT_EQ(events, 1);
}

TEST_F(Animating, DisablingFreezesItButSwitchingItsNodeOffStartsItOver) {
    animator.setFloat("Pace", 1);
    animator.setBool("Walk", true);
    runFrames(15);
    animator.setEnabled(false);
    runSeconds(1);
    animator.setEnabled(true);
    runFrames(3);
    // 15 frames before the freeze and 3 after it make 0.3 s of a clip of 1 s. The second between
    // them doesn't count.
    EXPECT_NEAR(animator.progress(), 0.3f, 0.001f);

    root->setActive(false);
    root->setActive(true);
    // The frame would take the animator back to Walk if the bool had outlived the switch.
    runFrames(1);
    EXPECT_EQ(animator.state(), "Idle");
}

TEST_F(Animating, OneThatWasDespawnedWhileFrozenComesBackFresh) {
    const Ref<Pool> pool = Pool::create("P");
    const Ref<Animator> pooled = pool->spawn(machine())->get<Animator>();
    pooled->play("Strike");
    pooled->setEnabled(false);
    pool->despawn(pooled->node());
    EXPECT_EQ(pool->spawn(machine())->get<Animator>()->state(), "Idle");
}

TEST_F(Animating, AnUnknownStateIsLoggedAndChangesNothing) {
    animator.play("Strike");
    animator.play("Juggle");
    EXPECT_EQ(animator.state(), "Strike");
    EXPECT_EQ(timesLogged("no state \"Juggle\""), 1);
}

std::string fixtureArt(const std::string& name) {
    return std::filesystem::relative(fixturePath(name), assetPath("art"));
}

class Posing : public testing::Test {
protected:
    // Bones are placed in the space of the whole rig, 128 to a unit with y downwards, not relative
    // to their parents: the hand is at (1, 1) and the arm at (0, 1).
    const Rig rig{{{"root", ""}, {"arm", "root", {0, -128}}, {"hand", "arm", {128, -128}}},
                  {{"arm", "arm"}, {"hat", "root", "Cap"}},
                  {{"dressed", {fixtureArt("puppet")}}, {"bare", {}}}};
    Node& node = *instantiate(makeTemplate("Puppet", [this](Node& root) {
        root.add<Animator>(moves);
        root.add<Skeleton>(rig);
    }));
    Skeleton& skeleton = *node.get<Skeleton>();
};

TEST_F(Posing, AFollowerStaysOnABoneThatIsAnimatedAndSteeredWithoutAnyDrawing) {
    Node& held = node.addChild("Held");
    auto& follower = held.add<BoneFollower>();
    follower.skeleton = skeleton;
    follower.bone = "hand";
    runFrames(1);
    EXPECT_THAT(held.position(), At(1, 1));

    EXPECT_EQ(skeleton.play("Strike", true), 0.5f);
    runSeconds(2);
    // The arm's 90 degrees turn the hand from beside it to above it. That still holds long after
    // the clip's 0.5 s, so it has not gone on to Idle.
    EXPECT_THAT(held.position(), At(0, 2));

    Node& handle = node.addChild("Handle");
    skeleton.steer("arm", handle, 0.5f);
    handle.setLocalRotation(270);
    runFrames(1);
    // The handle's 270 degrees count as -90, and half of that is added to the animated 90.
    EXPECT_NEAR(held.rotation(), 45, 0.1f);
}

TEST_F(Posing, UnknownSkinsAndAttachmentsChangeNothingAndANewSkinResetsTheSlots) {
    EXPECT_TRUE(skeleton.setAttachment("hat", "Crown"));
    EXPECT_FALSE(skeleton.setAttachment("hat", "Bucket"));
    EXPECT_FALSE(skeleton.setAttachment("tail", "Crown"));
    EXPECT_FALSE(skeleton.setSkin("furry"));
    EXPECT_TRUE(skeleton.shows("hat", "Crown"));
    EXPECT_LT(glm::distance(skeleton.localBounds().max, Vec2(1, 0.5f)), 0.03f) << "a part keeps a thin margin";

    skeleton.setSkin("bare");
    EXPECT_FALSE(skeleton.setAttachment("hat", "Crown"));
    skeleton.setSkin("dressed");
    // Cap is the slot's own attachment. The Crown worn before the change of skins must not come
    // back.
    EXPECT_TRUE(skeleton.shows("hat", "Cap"));
}

}  // namespace
}  // namespace oakhallow
