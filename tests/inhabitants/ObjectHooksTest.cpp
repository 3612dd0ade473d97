/*
 * Checks two kinds of scene helper: sprites whose sorting order is derived from their height, and
 * a parent that shows one of its children. The sorting test moves both nodes twice to tell the
 * component that stops updating from the one that goes on. The chooser is checked by seeding the
 * generator before each pick.
 */
#include "inhabitants/ObjectHooks.h"

#include "platform/render/SpriteRenderer.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

TEST(ObjectHooks, SortingByHeightEitherSettlesOrKeepsFollowing) {
    Node& settling = sceneRoot().addChild("Settling", {0, -1.25f});
    Node& following = sceneRoot().addChild("Following", {0, -99.75f});
    const auto& settled = settling.add<SpriteRenderer>();
    const auto& followed = following.add<SpriteRenderer>();
    settling.add<SortingOrderByY>();
    following.add<SortOrderY>();
    runFrames(2);
    // The first order is -10 * y, 12.5 kept as 12; the second is -10 * (y + 100), so -2.5 becomes
    // -2.
    EXPECT_EQ(settled.sortingOrder, 12);
    EXPECT_EQ(followed.sortingOrder, -2);

    // This early move still counts and gives -12, while the move to 5 after twenty more frames
    // reaches only the follower, as -10 * 105 = -1050.
    settling.setLocalPosition({0, 1.25f});
    runFrames(20);
    for (Node* node : {&settling, &following}) node->setLocalPosition({0, 5});
    runFrames(2);
    EXPECT_EQ(settled.sortingOrder, -12);
    EXPECT_EQ(followed.sortingOrder, -1050);
}

TEST(ObjectHooks, ASeedPicksTheSameOneChildEveryTime) {
    Node& parent = sceneRoot().addChild("Parent");
    auto& chooser = parent.add<RandTurnOn>();
    for (const char* name : {"a", "b", "c"}) chooser.Dziecki.emplace_back(parent.addChild(name));
    const auto shownWith = [&](int seed) {
        Random::seed(seed);
        chooser.SetRandomFromSeed();
        std::string shown;
        // Names are joined, so two children shown at once would give "ab" and none an empty
        // string, and either would fail the final comparison.
        for (const auto& child : chooser.Dziecki) shown += child->activeSelf() ? child->name : "";
        return shown;
    };

    std::set<std::string> seen;
    for (int seed = 0; seed < 20; ++seed) {
        EXPECT_EQ(shownWith(seed), shownWith(seed));
        seen.insert(shownWith(seed));
    }
    EXPECT_THAT(seen, testing::ElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace oakhallow
