// Every fighting item of the catalogue is dragged into place by touch, and has to do its job.

#include "castle/Klocek.h"
#include "castle/World.h"
#include "content/castle/Blocks.h"
#include "content/catalogue/Catalogue.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/Arena.h"

namespace oakhallow {
namespace {

using enum ItemsName;

// Damage is measured as the life missing from this value, and a foe that still has all of it was
// never hit.
constexpr int toughLife = 500;

// Adds to the arena the means to place items as a player does, by touch, and to set plain boxes
// directly.
class Arsenal : public Arena {
protected:
    void touch(const char* command, Vec2 place) {
        const Vec2 point = helper().WorldCamera()->worldToScreen(place);
        // The camera's screen point counts y from the bottom and the command from the top. On a
        // screen 720 high, 500 becomes 220.
        run(fmt::format("{} {} {}", command, point.x, screenSize().y - point.y));
        wait(0.1f);
    }

    /// Hands the item's block to the player, who taps it, drags it over `x`, holds it there and lets go.
    void deploy(ItemsName item, float x, int taps = 0, float hold = 0) {
        SpamerKlockow::instance->SpamujKlocekTestowy(storeItem(item)->PrefabKlocek);
        // The new block has to become the current target before it can be read from there.
        wait(0.2f);
        const Ref<Klocek> block = Sterowanie::instance->Target;
        const Vec2 grip{0, 4};
        for (int tap = 0; tap < taps; ++tap) touch("tap", grip);
        touch("down", grip);
        // The finger moves by as much as the block has to. A block at (0, 5) bound for x 3.5 needs
        // (3.5, -2.5), so the finger ends at (3.5, 1.5).
        const Vec2 way = Vec2{x, 2.5f} - block->node().position();
        // Sideways first, then vertically, so the block reaches its column before it changes
        // height.
        touch("move", grip + Vec2{way.x, 0});
        touch("move", grip + way);
        wait(hold);
        run("up");
        // An empty reference counts as done too, for a block that is gone after its use. A failure
        // here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(waitUntil(20, [&] { return !block || block->JuzJestemOsadzony; }));
    }

    // Skips the touch and settles the box in its cell at once, so the layout is exact.
    static void buildBox(Vec2 cell) {
        instantiate(singleBox(), cell, 0, GameMenager::instance->Smietnik)->get<Klocek>()->Osadz();
    }
};

struct Job {
    ItemsName item;
    float x;     ///< Where the block goes.
    float foeX;  ///< Where the attacker stands.
    int taps = 0;
    float hold = 0;
    std::optional<int> damage = {};  ///< Of the first hit, where that is not the item's own.
};

// GoogleTest finds this by argument lookup and prints the item's name for a failing parameter. It
// must stay in the namespace of the type.
void PrintTo(const Job& job, std::ostream* out) { *out << toString(job.item); }

class ItemInBattle : public Arsenal, public testing::WithParamInterface<Job> {};

TEST_P(ItemInBattle, HurtsAnAttackerByItsDamageAndSparesTheCastle) {
    const Job job = GetParam();
    const Ref<Rycerz> foe = dummy(job.foeX, toughLife);
    auto firstHit = std::make_shared<int>(0);
    // Zero means no hit yet, so later hits leave the value alone. The listener holds the counter
    // by shared pointer, because it can be called after this test body has returned.
    foe->LifeSkr->HelthChangeD.bind([foe, firstHit] {
        if (*firstHit == 0) *firstHit = toughLife - foe->Life();
    });
    const Ref<Life_> king = helper().KrolWGrze.front()->get<Life_>();

    deploy(job.item, job.x, job.taps, job.hold);
    ASSERT_TRUE(waitUntil(20, [&] { return *firstHit > 0; }));
    EXPECT_EQ(*firstHit, job.damage.value_or(storeItem(job.item)->currentDamage()));
    EXPECT_EQ(king->LifeT, king->LifeMax);
    for (const Ref<Node>& box : helper().Boxes) EXPECT_EQ(box->get<Life_>()->LifeT, box->get<Life_>()->LifeMax);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Catalogue, ItemInBattle, testing::Values(
    Job{Units1, 3.5f, 6}, Job{Units2, 3.5f, 7}, Job{Units3, 3.5f, 6}, Job{ResMagik, 3.5f, 6, 0, 0, 10},
    Job{CastleDefence1, -3.5f, -7, 2}, Job{CastleDefence2, 3.5f, 4.1f, 1}, Job{CastleDefence3, 3.5f, 4.2f},
    Job{CastleDefence4, 3.5f, 9}, Job{WiezaKamienie, 3.5f, 4.2f}, Job{Wieza1, -3.5f, -8}, Job{WiezaWartownicza1, 3, 8},
    Job{Armata1, 3.5f, 8}, Job{Armata2, -3.5f, -9}, Job{Miotacz1, 3.5f, 5.5f}, Job{MiotBlota1, 3, 7},
    Job{PowerUps1, 3.5f, 4.7f}, Job{PowerUps2, 3.5f, 3.7f}, Job{PowerUps3, 3.5f, 3.5f, 0, 1}, Job{PowerUps4, 3.5f, 5.5f},
    Job{PowerUps5_Chmura, 3.5f, 3.7f, 0, 0.5f}, Job{PowerUps6, 3.5f, 7}));
// clang-format on

TEST_F(Arsenal, AnArcherWindowThatFacesTheSkyOrTheWrongWayNeverShoots) {
    // The same window on the same side does hit a foe at -7 after two taps, as the catalogue run
    // above shows. Three taps or none must leave it harmless.
    const Ref<Rycerz> foe = dummy(-7, toughLife);
    deploy(CastleDefence1, -4, 3);
    deploy(CastleDefence1, -3.5f, 0);
    wait(8);
    EXPECT_EQ(foe->Life(), toughLife);
}

TEST_F(Arsenal, AGunThatIsBuiltOverFallsSilent) {
    deploy(Armata1, 3.5f);
    buildBox({3.5f, 1});
    // The foe comes only after the box is in place, so the gun has no target while it is still
    // open.
    const Ref<Rycerz> foe = dummy(7, toughLife);
    wait(8);
    EXPECT_EQ(foe->Life(), toughLife);
}

TEST_F(Arsenal, TheWatchtowerBuildsDownToTheGround) {
    for (float y : {0.5f, 1.f, 1.5f}) buildBox({3, y});
    deploy(WiezaWartownicza1, 3);
    wait(1);
    EXPECT_EQ(countOf(helper().Boxes), 3 + 2 + 3);
}

TEST_F(Arsenal, TheBuilderAndTheBarracksKeeperProduceOnceTheWavesMayStart) {
    deploy(Residents2, -3.5f);
    deploy(Residents3, 3.5f);
    // Counted after both keepers are in, so the one person more below can only be someone produced
    // later.
    const int people = countOf(helper().PlayerTargets);
    // A reference, not a copy, so the waits below see the queue change. It must be empty until the
    // flag is set.
    const auto& queue = SpamerKlockow::instance->ListaKlockowDoZespamowania;
    ASSERT_TRUE(queue.empty());

    GameMenager::instance->MoznaZaczacSpamowacFale = true;
    ASSERT_TRUE(waitUntil(15, [&] { return !queue.empty(); }));
    EXPECT_EQ(queue.front()->JakiRodzaj, StoreItem::Rodzaj::MatBudowlane);
    EXPECT_TRUE(waitUntil(30, [&] { return countOf(helper().PlayerTargets) == people + 1; }));
}

TEST_F(Arsenal, TheGiantThawsWhenARoomClosesAroundHimAndFights) {
    deploy(ResFrozenMan, 3);
    const int people = countOf(helper().PlayerTargets);
    for (float y : {0.5f, 1.f}) {
        buildBox({2.5f, y});
        buildBox({4, y});
    }
    // The walls stand at 2.5 and 4, and this covers only part of the roof. With the gap open, the
    // number of people must not change.
    buildBox({3, 1.5f});
    wait(1);
    EXPECT_EQ(countOf(helper().PlayerTargets), people);

    buildBox({3.5f, 1.5f});
    wait(1);
    EXPECT_EQ(countOf(helper().PlayerTargets), people + 1);

    // Goes through a copy, as destroying a box can change the list, and checks each reference, as
    // one fall can take others along. The limit of 3.9 picks the wall at 4 and opens the way to
    // the foe.
    for (const Ref<Node>& box : std::vector(helper().Boxes)) {
        if (box && box->position().x > 3.9f) hit(box, 1000);
    }
    const Ref<Rycerz> foe = dummy(5.5f, toughLife);
    EXPECT_TRUE(waitUntil(20, [&] { return foe->Life() < toughLife; }));
}

}  // namespace
}  // namespace oakhallow
