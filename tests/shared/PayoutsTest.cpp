/*
 * Checks that a debt is credited in full and only once, whether it is paid in pieces, handed over,
 * or cut short because its owner goes away or everything is settled. The fixture's credit adds to
 * a counter, which shows what has arrived.
 */
#include "shared/Payouts.h"

#include "support/Testing.h"

namespace oakhallow {
namespace {

class Owner : public Component {};

struct PayoutsTest : testing::Test {
    ~PayoutsTest() override { Payouts::settleAll(); }  // While `credited` is still there.

    Payout oweFive() {
        return Payouts::owe(*owner, 5, [this](int count) { credited += count; });
    }

    Ref<Owner> owner = sceneRoot().addChild("Page").addChild("Owner").add<Owner>();
    int credited = 0;
};

TEST_F(PayoutsTest, WhateverInterruptsAPayoutTheRestArrivesOnce) {
    const std::vector<std::pair<std::string, std::function<void(Node&)>>> interruptions{
        {"switched off", [](Node& node) { node.setActive(false); }},
        {"page closed", [](Node& node) { node.parent()->setActive(false); }},
        {"destroyed", [](Node& node) { destroy(node); }},
        {"settled", [](Node&) { Payouts::settleAll(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // The round before may have switched off or destroyed the owner or its page, so each
        // starts with new ones.
        owner = sceneRoot().addChild("Page").addChild("Owner").add<Owner>();
        credited = 0;
        const Payout payout = oweFive();
        EXPECT_EQ(payout.pay(2), 2);
        EXPECT_EQ(credited, 2);

        interrupt(owner->node());
        runFrames(1);
        EXPECT_EQ(credited, 5);

        // Nothing is owed any more, so neither paying nor settling again may add to the 5.
        EXPECT_FALSE(payout.pay());
        Payouts::settleAll();
        EXPECT_EQ(credited, 5);
    }
}

TEST_F(PayoutsTest, PiecesHandedOverAreNotCreditedAndNoMoreThanIsOwedIsPaid) {
    const Payout payout = oweFive();
    EXPECT_EQ(payout.handOver(2), 2);
    // Two of the five were handed over, so a call for 10 pays the 3 left, and only those are
    // credited.
    EXPECT_EQ(payout.pay(10), 3);
    EXPECT_EQ(payout.handOver(1), 0);
    EXPECT_EQ(credited, 3);
}

TEST_F(PayoutsTest, AnOwnerGoingAwayLeavesOtherOwnersDebtsAlone) {
    const Payout payout = oweFive();
    Owner& other = sceneRoot().addChild("Other").add<Owner>();
    Payouts::owe(other, [] {});
    other.node().setActive(false);
    EXPECT_EQ(payout.owed(), 5);
}

TEST_F(PayoutsTest, AnOwnerThatIsAlreadyOffIsSettledAtOnce) {
    owner->node().setActive(false);
    oweFive();
    EXPECT_EQ(credited, 5);
}

TEST_F(PayoutsTest, SettlingSurvivesAFailingCreditAndPaysWhatACreditOwesInTurn) {
    expectExceptions(1);
    Payouts::owe(*owner, [] { throw std::runtime_error("broken credit"); });
    // This credit creates a new debt while settling is under way, after another has thrown;
    // settleAll() has to reach both.
    Payouts::owe(*owner, [this] { oweFive(); });
    Payouts::settleAll();
    EXPECT_EQ(credited, 5);
}

}  // namespace
}  // namespace oakhallow
