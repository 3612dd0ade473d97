/*
 * Turns a started level into a bare stage and gives tests direct ways to add walls, enemies and
 * deaths. Opening stops the suppliers of waves and blocks, then empties the level node while the
 * king is kept apart from it. Building walls and sending enemies go through the same live
 * singletons, so a level has to be open first.
 */
#include "play/Battlefield.h"

#include "castle/SpamerKlockow.h"
#include "castle/Sterowanie.h"
#include "castle/World.h"
#include "combat/Damage.h"
#include "combat/Life_.h"
#include "content/castle/Blocks.h"
#include "content/units/Roster.h"
#include "enemies/SpamerWrogow.h"
#include "flow/GameMenager.h"
#include "shared/MyFunction.h"

namespace oakhallow {

void Battlefield::open(int stage) {
    startLevel(stage);
    ASSERT_TRUE(waitUntil(20, [] { return Sterowanie::instance->isSteering(); }));
    SpamerWrogow::instance->stopRoutines();
    SpamerKlockow::instance->stopRoutines();
    SpamerKlockow::instance->setEnabled(false);
    Sterowanie::instance->ZakonczSpamowanie();

    king = helper().KrolWGrze.at(0);
    const Ref<Node> level = GameMenager::instance->Smietnik;
    // Destroying the level's children would take the king too, so he leaves the node first and
    // returns once it is empty.
    king->setParent(nullptr);
    destroyChildren(level);
    king->setParent(level);
    World::instance->ResetGrid();
    king->setActive(false);  // He takes up his post anew.
    king->setPosition({0, 0.5f});
    king->setActive(true);
    wait(0.1f);
}

void Battlefield::placeBox(Vec2 position, int life) {
    const Ref<Klocek> block = instantiate(singleBox(), position, 0, GameMenager::instance->Smietnik)->get<Klocek>();
    block->NieSprawdzajCzyPoleZamkniete = true;
    block->Osadz();
    runFrames(2);
    block->Boxes.at(0)->node().get<Life_>()->SetLife(life);
}

void Battlefield::buildWall(float x, int boxes, int lifeOfEach) {
    for (int row = 1; row <= boxes; ++row) placeBox({x, static_cast<float>(row) * Site::cell}, lifeOfEach);
}

Ref<Node> Battlefield::send(Name kind, int side) {
    SpamerWrogow& spawner = *SpamerWrogow::instance;
    const EnemyDetails& details = *enemyKind(kind);
    const auto& points =
        details.Rodzaj == EnemyDetails::EnemyType::Latajacy ? spawner.SpamPozSrodekLAndR : spawner.SpamPozLAndR;
    // Index 0 is the left point and 1 the right, so a side of 0 also enters from the right.
    const Vec2 point = points[side < 0 ? 0 : 1]->position();
    spawner.SpamujWroga(details.Prefab, point.x, point.y);
    return helper().EnemyTargets.back();
}

void Battlefield::kill(Ref<Node> unit) { damageable(unit)->TakeDamage(unit, {0, 0}, 10000, {0, 0}, DamageKind::Ciche); }

}  // namespace oakhallow
