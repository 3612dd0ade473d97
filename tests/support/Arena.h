/*
 * Gives combat tests a quiet level: it starts stage 2, waits for the king, stops waves and blocks,
 * and then clears the walls by hitting them. Tests add knights with dummy() and strike with hit().
 */
#pragma once

#include "castle/SpamerKlockow.h"
#include "castle/Sterowanie.h"
#include "combat/DamageDealer.h"
#include "combat/Rycerz.h"
#include "content/units/Roster.h"
#include "enemies/SpamerWrogow.h"
#include "flow/GameMenager.h"
#include "platform/ai/BehaviourTree.h"
#include "shared/MyFunction.h"
#include "support/Play.h"

namespace oakhallow {

/// A running level with nothing in it but the king: no walls, no stream of blocks and no waves.
class Arena : public Play {
protected:
    void SetUp() override {
        startLevel(2);
        ASSERT_TRUE(waitUntil(20, [] { return Sterowanie::instance->jestTarget; }));
        SpamerWrogow::instance->node().setActive(false);
        GameMenager::instance->MoznaZaczacSpamowacFale = false;
        SpamerKlockow::instance->stopRoutines();
        SpamerKlockow::instance->Reset();
        Sterowanie::instance->ZakonczSpamowanie();
        // The frames run by wait() let broken boxes leave the list; ten rounds at most keep a box
        // that will not break from hanging the test.
        for (int round = 0; round < 10 && !helper().Boxes.empty(); ++round) {
            // Goes through a copy, as a hit may change the list, and skips boxes that are gone by
            // their turn.
            for (const Ref<Node>& box : std::vector(helper().Boxes)) {
                if (box) hit(box, 1000);
            }
            wait(1);
        }
    }

    /// A knight who stands still.
    Ref<Rycerz> dummy(float x, int life) {
        const Ref<Node> knight = battlePool()->spawn(enemyKind(EnemyDetails::NameEnum::Rycerz)->Prefab, {x, 0.5f});
        knight->get<BehaviourTree>()->setEnabled(false);
        knight->get<Life_>()->SetLife(life);
        return knight->get<Rycerz>();
    }

    static void hit(Ref<Node> node, int damage, DamageKind kind = DamageKind::Pocisk) {
        damageable(node)->TakeDamage(node, {1, 0}, damage, {1, 1}, kind);
    }
};

}  // namespace oakhallow
