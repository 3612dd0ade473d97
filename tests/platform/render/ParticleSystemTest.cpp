/*
 * Runs particle systems for simulated time and counts what is alive or has hit something. One test
 * nests a steady stream below a short burst to see that calls on the parent reach the child; the
 * other lets drops fall past a collider that they must ignore.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/physics/Collider.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

ParticleSystem& addSystemTo(Node& parent, ParticleSettings settings) {
    auto& system = parent.addChild("Particles").add<ParticleSystem>();
    system.settings = std::move(settings);
    // Set after the move, so it replaces the sprites in the given settings.
    system.settings.sprites = {Sprite{}};
    return system;
}

TEST(Emitter, PlayStopAndClearReachTheChildren) {
    ParticleSystem& burst = addSystemTo(sceneRoot(), {.burst = 5, .duration = 0.1f, .lifetime = {0.5f}});
    ParticleSystem& stream = addSystemTo(burst.node(), {.rate = 20, .looping = true, .lifetime = {1}});
    runFrames(2);
    EXPECT_EQ(burst.particleCount(), 5);
    runSeconds(2);
    EXPECT_FALSE(burst.isPlaying());
    // At 20 a second, each living one second, the stream levels off at 20 particles.
    EXPECT_NEAR(stream.particleCount(), 20, 1);

    burst.stop();
    runSeconds(0.5f);
    // Stopping lets living particles finish: after half of their lifetime about half are left.
    EXPECT_NEAR(stream.particleCount(), 10, 1);
    burst.clear();
    EXPECT_FALSE(stream.isPlaying());
    burst.play();
    runFrames(6);
    EXPECT_EQ(burst.particleCount(), 5);
    EXPECT_GT(stream.particleCount(), 0);
}

TEST(Emitter, HitOnlyTheirLayersAndOnlyOnce) {
    for (const int layer : {1, 2}) {
        Node& floor = sceneRoot().addChild("Floor", Vec2(0, -layer));
        floor.setLayer(layer);
        floor.add<Collider>().box({10, 0.1f});
    }
    // The floor of layer 1 lies higher and is passed through. The top of the other is at -2 + 0.05
    // = -1.95.
    ParticleSystem& drops =
        addSystemTo(sceneRoot(), {.burst = 3, .lifetime = {5}, .gravity = 90, .collidesWith = maskOf(2)});
    std::vector<float> heights;
    drops.collided.bind([&](Ref<Node>, Vec2 point) { heights.push_back(point.y); });
    runSeconds(1);
    EXPECT_THAT(heights, testing::AllOf(testing::SizeIs(3), testing::Each(testing::FloatNear(-1.95f, 0.03f))));
    // With a lifetime of 5 seconds none can have died of age after one, so it is the hit that ends
    // a drop.
    EXPECT_EQ(drops.particleCount(), 0);
}

}  // namespace
}  // namespace oakhallow
