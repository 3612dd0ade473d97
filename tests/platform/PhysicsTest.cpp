/*
 * Builds small scenes of colliders and bodies, runs them for a set time and checks where things
 * come to rest, who is told of a touch, and what rays and overlaps find. The helpers block, floor
 * and ball make the pieces, and a Witness on a node records the messages that reach it. Sizes are
 * full widths and heights, so a piece of size 0.5 rests with its centre 0.25 above the floor.
 * Queries need no frame to have run: several tests ask right after building the scene. The test of
 * sight lines takes plain raycasts as its measure.
 */
#include "platform/physics/Physics.h"

#include <random>

#include "platform/physics/Joint.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Resting bodies are allowed this much of a gap or overlap.
constexpr float tolerance = 0.02f;

struct Witness : Component {
    std::vector<std::string> met;
    std::function<void()> reaction = [] {};

    void onContactBegin(const Contact& contact) override { note("contact " + contact.other->node().name); }
    void onTriggerEnter(Collider& other) override { note("trigger " + other.node().name); }
    void note(const std::string& what) {
        met.push_back(what);
        // Runs inside the physics message itself and after the note, so a test can change the
        // scene at that very moment and still see what set it off.
        reaction();
    }
};

// The default parent is evaluated anew at each call, so it is the root of the scene as it is then.
// Without a Body the block stays where it is put.
Node& block(const std::string& name, Vec2 position, Vec2 size = Vec2{0.5f}, Node& parent = sceneRoot()) {
    Node& node = parent.addChild(name, position);
    node.add<Collider>().box(size);
    return node;
}

/// Its top is at height 0.
Node& floor() { return block("floor", {0, -1}, {100, 2}); }

Body& ball(Vec2 position, float radius = 0.21f) {
    Node& node = sceneRoot().addChild("ball", position);
    node.add<Collider>().circle(radius).material.friction = 0;
    Body& body = node.add<Body>();
    body.fixedRotation = true;
    return body;
}

TEST(Physics, AContactIsToldOnceToTheChildThatTouched) {
    floor();
    Node& pair = sceneRoot().addChild("pair", {0, 2});
    auto& lower = block("lower", {0, 0}, Vec2{0.5f}, pair).add<Witness>();
    auto& upper = block("upper", {0, 0.5f}, Vec2{0.5f}, pair).add<Witness>();
    // One body carries both children's colliders, yet each message must go to the child whose
    // collider touched. Only the lower one reaches the floor.
    pair.add<Body>();
    runSeconds(2);

    EXPECT_NEAR(pair.position().y, 0.25f, tolerance);
    EXPECT_THAT(lower.met, ElementsAre("contact floor"));
    EXPECT_THAT(upper.met, IsEmpty());
    EXPECT_TRUE(lower.node().get<Collider>()->isTouching(allLayers));
}

TEST(Physics, TheMatrixCoversAllLayersAndFollowsAChangeOfLayer) {
    // Names layer 20 for layer 31 and gives nothing for 15, so the ball rests on the floor until
    // its layer changes and then falls through it.
    Physics::setLayerMatrix({{31, maskOf(20)}});
    floor().setLayer(20);
    Body& body = ball({0, 1});
    body.node().setLayer(31);
    runSeconds(1);
    EXPECT_NEAR(body.position().y, 0.21f, tolerance);

    body.node().setLayer(15);
    runSeconds(1);
    EXPECT_LT(body.position().y, -2);
}

TEST(Physics, ATriggerMeetsKinematicBodiesAndAgainAfterBeingSwitchedBackOn) {
    block("wall", {2, 0}).add<Body>().type = BodyType::Kinematic;
    Node& arrow = block("arrow", {0, 0});
    arrow.get<Collider>()->asTrigger();
    arrow.add<Body>().type = BodyType::Kinematic;
    auto& witness = arrow.add<Witness>();
    runSeconds(0.1f);
    arrow.setPosition({2, 0});
    runSeconds(0.2f);
    EXPECT_THAT(witness.met, ElementsAre("trigger wall"));

    arrow.setActive(false);
    arrow.setActive(true);
    runSeconds(0.1f);
    EXPECT_EQ(witness.met.size(), 2u);
}

TEST(Physics, ATriggerThatLeavesInItsFirstMessageMeetsNothingMore) {
    auto& second = block("second", {0.1f, 0}).add<Witness>();
    block("third", {-0.1f, 0});
    Node& arrow = block("arrow", {0, 0});
    arrow.get<Collider>()->asTrigger();
    auto& witness = arrow.add<Witness>();
    // The arrow overlaps both blocks, but it is gone after the first message. Neither the other
    // block nor the witness on the one already met may hear of it afterwards.
    witness.reaction = [&] { arrow.setActive(false); };
    runSeconds(0.1f);
    EXPECT_THAT(witness.met, ElementsAre("trigger second"));
    EXPECT_THAT(second.met, IsEmpty());
}

TEST(Physics, AChildColliderFollowsItsNodeAndCanJoinAnotherBody) {
    Node& castle = sceneRoot().addChild("castle");
    castle.add<Body>().type = BodyType::Kinematic;
    Node& support = block("support", {0, 2}, Vec2{0.5f}, castle);
    Body& sitter = ball({0, 2.5f});
    runSeconds(2);
    support.setPosition({0, 1});
    runSeconds(2);
    // The support's top is now at 1 + 0.25 and the ball's radius is 0.21, which makes 1.46.
    EXPECT_NEAR(sitter.position().y, 1.46f, tolerance) << "whatever rested on it comes down with it";

    floor();
    Node& rubble = sceneRoot().addChild("rubble", {0, 1});
    support.setParent(rubble);
    rubble.add<Body>();
    runSeconds(2);
    EXPECT_NEAR(support.position().y, 0.25f, tolerance);
    // The support covered this point while it belonged to the castle, so a collider left behind
    // there would be found.
    EXPECT_FALSE(Physics::overlapPoint({0, 1.1f}, allLayers));
}

TEST(Physics, AWalkerCrossesTiledBoxesAtAnySpeed) {
    // The tiles meet edge to edge with their tops at height 0, and end at 19.75, beyond the 15.6
    // that the fastest walker covers.
    for (int column = 0; column < 40; ++column) block("tile", {0.5f * static_cast<float>(column), -0.25f});
    for (float speed = 0.3f; speed < 4; speed += 0.4f) {
        Body& walker = ball({0, 0.35f});
        walker.node().get<Collider>()->capsule({0.3f, 0.65f});
        for (int frame = 0; frame < 240; ++frame) {
            // Only x is set, so gravity keeps pressing the walker onto the tiles, where a seam
            // could catch it.
            walker.velocity.x = speed;
            runFrames(1);
        }
        // 240 frames are 4 s. The walker may lag by no more than a tenth of a second of its
        // travel.
        EXPECT_NEAR(walker.position().x, speed * 4, speed * 0.1f);
        walker.node().setActive(false);
    }
}

TEST(Physics, ASweptMoveStopsSlidesAndKeepsNoSpeed) {
    floor();
    block("wall", {3, 1}, {0.1f, 2});
    Body& body = ball({0, 1});
    body.gravityScale = 0;

    body.movePosition({1, 1.5f});
    EXPECT_EQ(body.position(), Vec2(1, 1.5f)) << "at once";
    body.movePosition({50, 1.5f});
    // The wall's near face is at 2.95, less the radius of 0.21. The target far behind it must not
    // let the ball through.
    EXPECT_NEAR(body.position().x, 2.74f, tolerance);
    body.movePosition({-4, -3});
    // The move aims below the floor: the part along the floor is carried out in full, and the part
    // into it is dropped.
    EXPECT_NEAR(body.position().x, -4, 0.001f);
    EXPECT_NEAR(body.position().y, 0.21f, tolerance);

    const Vec2 released = body.position();
    runSeconds(0.5f);
    // Gravity is off, so any speed left over from the moves would show as drift.
    EXPECT_EQ(body.position(), released);
    EXPECT_TRUE(body.node().get<Collider>()->isTouching(allLayers));
}

TEST(Physics, RaysAndOverlaps) {
    block("near", {2, 0}).setLayer(3);
    block("far", {4, 0}).setLayer(17);
    Node& mirrored = sceneRoot().addChild("mirrored", {0, 5});
    mirrored.setYaw(180);
    mirrored.setLocalScale(2);
    // Yaw turns the offset to the left and the scale doubles it and the radius: a circle of 0.5
    // round (-2, 5).
    mirrored.add<Collider>().circle(0.25f, {1, 0});

    const RayHit hit = Physics::raycast({0, 0}, {5, 0}, 10, allLayers);
    EXPECT_EQ(hit.node().name, "near");
    // The direction's length of 5 doesn't count; the distance is in units of the world, up to the
    // near face at 2 - 0.25.
    EXPECT_NEAR(hit.distance, 1.75f, 0.001f);
    EXPECT_EQ(Physics::raycast({0, 0}, {1, 0}, 10, maskOf(17)).node().name, "far");
    EXPECT_FALSE(Physics::raycast({0, 0}, {1, 0}, 1.7f, allLayers));
    EXPECT_EQ(Physics::raycast({2, 0}, {1, 0}, 10, allLayers).node().name, "near") << "from inside";
    EXPECT_FALSE(Physics::raycast({0, 0}, {0, 0}, 10, allLayers));
    EXPECT_FALSE(Physics::raycast({0, 0}, {NAN, 0}, 0, allLayers));

    EXPECT_EQ(Physics::overlapBox({3, 0}, {4, 1}, allLayers).size(), 2u);
    EXPECT_EQ(Physics::overlapBox({3, 0}, {4, 1}, allLayers, 1).at(0)->node().name, "near");
    // Both blocks have their nearest edge 0.75 away.
    EXPECT_THAT(Physics::overlapCircle({3, 0}, 0.7f, allLayers), IsEmpty());
    EXPECT_TRUE(Physics::overlapPoint({-2.45f, 5}, allLayers));
    EXPECT_FALSE(Physics::overlapPoint({2, 5}, allLayers));
}

TEST(Physics, SightLinesTellWhatEachRayWouldMeetFirst) {
    constexpr int wall = 6;
    constexpr int foe = 12;
    const LayerMask sight = maskOf(wall, foe);
    // A wall with a foe in it, and a scatter of stones and foes, square, turned, round and long, large and small,
    // some overlapping, and some on a layer that the sight ignores.
    for (int row = -3; row <= 3; ++row) block("wall", {2, static_cast<float>(row) * 0.5f}).setLayer(wall);
    block("foe in the wall", {2, 0.6f}, Vec2{0.3f}).setLayer(foe);
    // The fixed seed repeats the same scatter with the same standard library. Another library may
    // draw other numbers, which does no harm, as the expected answers are worked out from the
    // scene itself.
    std::mt19937 random(17);
    const auto anywhere = [&](float from, float to) { return std::uniform_real_distribution(from, to)(random); };
    for (int i = 0; i < 60; ++i) {
        Vec2 at{0};
        while (glm::length(at) < 1.5f) at = {anywhere(-4, 4), anywhere(-4, 4)};  // Clear of what is near the eye.
        Node& thing = block("thing", at, {anywhere(0.1f, 0.6f), anywhere(0.1f, 0.6f)});
        thing.setRotation(i % 3 == 0 ? anywhere(0, 90) : 0);
        // Every seventh thing is on layer 20, which the sight ignores; of the rest the even ones
        // are walls and the odd ones foes. Round pieces take over the thing's layer, while walkers
        // choose again: 21 is ignored, but its walker is a foe.
        thing.setLayer(i % 7 == 0 ? 20 : i % 2 == 0 ? wall : foe);
        if (i % 5 == 0) {
            Node& round = sceneRoot().addChild("round", thing.position() + Vec2{anywhere(-0.5f, 0.5f), 0});
            round.setLayer(thing.layer());
            round.add<Collider>().circle(anywhere(0.05f, 0.3f));
        }
        if (i % 5 == 1) {
            Node& walker = sceneRoot().addChild("walker", thing.position() + Vec2{0, anywhere(0.3f, 0.6f)});
            walker.setLayer(i % 2 == 0 ? wall : foe);
            walker.setRotation(anywhere(0, 180));
            walker.add<Collider>().capsule({anywhere(0.2f, 0.4f), anywhere(0.5f, 1.2f)});
        }
    }
    // Near the eye: a foe before a stone that hides it from other rays.
    block("near foe", {0.4f, 0}, Vec2{0.2f}).setLayer(foe);
    // A level ray meets the foe at 0.3 before the stone at 0.55. One rising at about 23 degrees
    // passes above the foe and meets the stone.
    block("near stone", {0.65f, 0}, {0.2f, 0.6f}).setLayer(wall);

    // From the open, from inside the wall, and from about.
    std::vector<Vec2> eyes{{0, 0}, {2, 0}};
    for (int i = 0; i < 6; ++i) eyes.emplace_back(anywhere(-4, 4), anywhere(-4, 4));
    for (const Vec2 eye : eyes) {
        // One ray after another round the eye, either way, and in a jumbled order.
        for (const int stride : {1, 719, 7, 361}) {
            // One object answers all 720 rays of an order, so whatever it keeps from one ray to
            // the next is put to the test.
            Physics::SightLines lines(eye, sight, maskOf(foe));
            for (int ray = 0; ray < 720; ++ray) {
                const float angle = static_cast<float>((ray * stride + 40) % 720) / 2;
                const Vec2 direction = directionOf(angle);
                const RayHit hit = Physics::raycast(eye, direction, 4, sight);
                ASSERT_EQ(lines.reachTarget(direction, 4), hit && hit.node().layer() == foe)
                    << "from " << eye.x << ", " << eye.y << " at " << angle << " degrees";
            }
        }
    }
}

TEST(Physics, JointsHoldSwingWithinTheirLimitsAndLetGo) {
    Body& cart = sceneRoot().addChild("cart").add<Body>();
    cart.type = BodyType::Kinematic;
    Node& door = block("door", {0.5f, 0}, {1, 0.1f}, cart.node());
    Body& body = door.add<Body>();
    auto& latch = door.add<FixedJoint>();
    auto& hinge = door.add<HingeJoint>();
    latch.connectedBody = hinge.connectedBody = cart;
    // The door's left end, which lies on the cart's origin.
    hinge.anchor = {-0.5f, 0};
    hinge.useLimits = true;
    hinge.upperAngle = -40;
    cart.velocity = {1, 0};
    runSeconds(1);
    EXPECT_NEAR(door.localPosition().x, 0.5f, tolerance);
    // The latch still holds the door level while the cart drives off with it. Once it is off, only
    // the hinge is left and the door swings down.
    EXPECT_NEAR(body.rotation(), 0, 2);

    latch.setEnabled(false);
    runSeconds(2);
    EXPECT_NEAR(body.rotation(), -40, 3);

    cart.setEnabled(false);
    runSeconds(1);
    EXPECT_LT(door.position().y, -3);
}

TEST(Physics, ImpulsesFollowTheMassAndRotationCountsWholeTurns) {
    Body& body = block("plank", {0, 0}, {2, 0.2f}).add<Body>();
    body.gravityScale = 0;
    body.mass = 2;
    body.addImpulseAt({0, 4}, {1, 0});
    runSeconds(2);
    // An impulse of 4 on a mass of 2 gives a speed of 2, and so 4 units in 2 s. A uniform plank
    // struck at its end turns about 680 degrees in that time, which an angle wrapped at 360 could
    // not show.
    EXPECT_NEAR(body.position().y, 4, 0.1f);
    EXPECT_GT(body.rotation(), 540);
}

TEST(Physics, AMovingBodyIsDrawnAtAnEvenPace) {
    Body& body = ball({0, 0});
    body.gravityScale = 0;
    body.velocity = {6, 0};
    runFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.node().drawTransform().origin.x;
        runFrames(1);
        // Looks at the transform used for drawing, not at the body's position: 6 units a second
        // are 0.1 for each of the 60 frames.
        EXPECT_NEAR(body.node().drawTransform().origin.x - before, 0.1f, 0.001f);
    }
}

}  // namespace
}  // namespace oakhallow
