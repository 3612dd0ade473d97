/*
 * Fits nodes with ready-linked behaviour: one function copies a `Production` into a generator, the
 * other stands a frozen figure on a block together with what happens when it wakes. Both return
 * the main component, so a caller can go on adjusting it.
 */
#include "content/rooms/Generators.h"

#include "castle/Klocek.h"
#include "content/effects/Effects.h"
#include "content/hud/Hud.h"
#include "content/units/Walker.h"
#include "effects/EfektNaRozwalanie.h"
#include "effects/MySetColor.h"
#include "inhabitants/GeneratorRzeczy.h"
#include "inhabitants/RoomAddOns.h"
#include "platform/animation/Animator.h"

namespace oakhallow {

GeneratorRzeczy& addGenerator(Node& root, const Production& production) {
    auto& generator = root.add<GeneratorRzeczy>();
    generator.ObiektRigToSpam = production.product;
    generator.CoIleTworze = production.seconds;
    generator.MaxLiczbaDoWyprod = production.limit;
    generator.SpamujTylkoJednaRzecz = production.oneAtATime;
    generator.ForceX = production.toss.x;
    generator.ForceY = production.toss.y;
    generator.ProgresBarRadialPrefab = radialProgressBar();
    generator.OffsetBar = production.barHeight;
    return generator;
}

AktywujGdyZamkniety& addFrozenFigure(Klocek& block, Figure figure, Ref<Node> unit) {
    Node& stand = block.node().addChild("Sleeper");
    const FigureParts frozen = addFigure(stand, figure);
    frozen.node.setLocalPosition({0, -hipHeight});

    // The spawner and the fanfare below both refer to this one component, so it is added first,
    // and the unit and the effects answer to the same trigger. All three sit on the stand, which
    // keeps the block's own node free of them.
    auto& waker = stand.add<AktywujGdyZamkniety>();
    waker.boxy = block.Boxes;
    waker.MySetkKolorPostaciZamroznonej = frozen.colour;
    waker.AnimacjaPostaci = frozen.animator;

    auto& spawner = stand.add<SpawnNaAktywacje>();
    spawner.aktywujGdyZamkniety = waker;
    spawner.ObiektToSpam = unit;
    spawner.EfektNaSpam = addEffect(stand.addChild("Thaw"), Fx::IceBurst);

    auto& fanfare = stand.add<EfektNaAktywacje>();
    fanfare.aktywujGdyZamkniety = waker;
    fanfare.efektyNaAktywacje = {addEffect(stand.addChild("Arrival"), Fx::Appear)};
    return waker;
}

}  // namespace oakhallow
