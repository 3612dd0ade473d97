/*
 * Plays each figure and dresses the royal one, to see that skeletons, animations and skins fit
 * together. A figure is instantiated from its icon, measured, and run through one attack while it
 * is set to walk. Both tests end by counting logged lines, which cover the parts that no
 * expectation names.
 */
#include "content/characters/Characters.h"

#include "inhabitants/LosujSkinSkel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

TEST(Characters, EveryFigureIsDrawnStrikesOnceAnAttackAndWalksOn) {
    // Princess has to stay the last value of the enum, or the figures after it would go untested.
    for (int index = 0; index <= static_cast<int>(Figure::Princess); ++index) {
        SCOPED_TRACE(index);
        const auto figure = static_cast<Figure>(index);
        const Ref<Node> copy = instantiate(figureIcon(figure));
        EXPECT_GT(copy->getInChildren<Skeleton>()->worldBounds().size().y, figureSize(figure).y * 0.9f);

        Animator& animator = *copy->getInChildren<Animator>();
        int blows = 0;
        animator.event("Fire").bind([&blows] { ++blows; });
        animator.setBool("Walk", true);
        animator.play("Atak");
        // The margin lets the attack end and the walk return. Exactly one blow by then rules out
        // both a missed and a repeated Fire.
        runSeconds(attackSeconds(figure) + 0.2f);
        EXPECT_EQ(blows, 1);
        EXPECT_EQ(animator.state(), "Walk");
        EXPECT_TRUE(animator.hasState("FlyRot") && animator.hasState("HitGround"));
    }
    EXPECT_EQ(timesLogged("[error]") + timesLogged("[warning]"), 0);
}

TEST(Characters, EveryRoyalSkinHasEveryHairstyleAndMood) {
    const auto looks = instantiate(makeTemplate("Royal", [](Node& root) {
                           addLooks(root, addFigure(root, Figure::Princess), Figure::Princess);
                       }))->get<LosujSkinSkel>();
    ASSERT_EQ(looks->Skins.size(), 5);
    for (const std::string& skin : looks->Skins) {
        looks->SetSkin(skin);
        for (const std::string& hair : looks->WlosyZestaw) looks->TurnOnPlaceHolder("wlosy", hair);
        for (const std::string& hair : looks->WlosyTylZestaw) looks->TurnOnPlaceHolder("wlosy_tyl", hair);
        // The last mood has to be the one with the VeryHappy face, since the check below sees what
        // the loop leaves.
        for (int mood = 0; mood < 4; ++mood) looks->SetMina(static_cast<LosujSkinSkel::JakaMina>(mood));
        EXPECT_TRUE(looks->SkeletonMecanimSkr->shows("Twarz", "VeryHappy"));
    }
    EXPECT_EQ(timesLogged("[warning]"), 0);
}

}  // namespace
}  // namespace oakhallow
