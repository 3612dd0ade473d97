/*
 * Builds the two kinds of ladder and the sensor that lets a walker climb them. The pinned ladder
 * is a template of its own that unfolds between a bottom and a top node, while the carried one
 * hangs on its walker and can be destroyed separately. `addClimbing` links either to the behaviour
 * tree through the `NaDrabinie` flag.
 */
#include "content/units/Ladders.h"

#include "behaviour/Drabina.h"
#include "behaviour/Drabina_New.h"
#include "combat/Rycerz.h"
#include "content/combat/Weapons.h"
#include "content/effects/Effects.h"
#include "content/units/Walker.h"
#include "effects/EfektNaRozwalanie.h"
#include "inhabitants/ObjectHooks.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

constexpr int ladderOrder = -1;  // Behind those who climb it.

/// Adds a picture that is drawn upright, laid along the parent's x axis.
SpriteRenderer& addAlong(Node& parent, const char* sprite) {
    Node& picture = parent.addChild("Picture");
    // A turn of -90 degrees brings the picture's up direction (0, 1) onto the parent's (1, 0).
    picture.setLocalRotation(-90);
    return addSprite(picture, sprite, SortingLayer::Characters, ladderOrder);
}

// Needs `NodeGora` and `NodeDol` to be set already, since the hooks hang on the one and the
// unfolding uses both.
void addRungs(Drabina& ladder) {
    constexpr float width = 36.f / 128;
    SpriteRenderer& rungs = addAlong(ladder.node(), "siege/ladder-rung");
    rungs.mode = SpriteRenderer::Mode::Tiled;
    // The length starts at zero and is left to the unfolding. Tiling repeats the rungs as it
    // grows, where stretching would distort them.
    rungs.size = {width, 0};
    addAlong(*ladder.NodeGora, "siege/ladder-hooks");

    auto& unfolding = ladder.node().add<RozwijajDrabine>();
    unfolding.Gora = ladder.NodeGora;
    unfolding.Dol = ladder.NodeDol;
    unfolding.SpritR = rungs;
    ladder.extending.bind(unfolding, &RozwijajDrabine::Rozwijaj);
}

}  // namespace

Ref<Node> pinnedLadder() {
    return makeTemplate("PinnedLadder", [](Node& root) {
        root.setLayer(Layer::Ladder);
        auto& ladder = root.add<Drabina>();
        ladder.NodeDol = root.addChild("NodeDol");
        ladder.NodeGora = root.addChild("NodeGora");
        addRungs(ladder);

        Node& lift = root.addChild("Lift");
        lift.tag = Tag::Ladder;
        lift.add<DrabinaWinda>().drabina = ladder;
        ladder.Kol = lift.add<Collider>().circle(0.3f).asTrigger();

        const Ref<EfektNaRozwalanie> splinters = addEffect(root, Fx::LadderBreak);
        // The effect and the top node are captured by value, because the callback outlives this
        // builder. The position is read when the ladder breaks, so the splinters appear where the
        // top is by then.
        ladder.OnRozwalonaDrab.bind([splinters, top = ladder.NodeGora] { splinters->Rozwal(top->position()); });
    });
}

void addCarriedLadder(Walker& walker) {
    constexpr float length = 1.9f, tilt = 24;

    Node& root = walker.container.addChild("Ladder", {-0.25f, 0.06f - hipHeight});
    root.setLayer(Layer::Ladder);
    root.setLocalRotation(tilt);
    addSprite(root, "siege/ladder", SortingLayer::Characters, ladderOrder);
    walker.root.add<OnEnableWlacz>().DoWlaczenia = {root};

    auto& ladder = root.add<Drabina_New>();
    ladder.RycerzLifeCoMnieNiesie = walker.life;
    ladder.MaskaKlockow = Mask::Blocks;
    ladder.StartPoz = root.addChild("Foot", {0, hipHeight});
    ladder.EndPoz = root.addChild("Top", {0, length - 0.1f});
    // Centred at half the length, the box runs from 0 to 1.9 along the ladder, and the top node
    // sits at 1.8, just inside it.
    ladder.MyKolider = root.add<Collider>().box({0.08f, length}, {0, length / 2});
    ladder.MyKolider->material.friction = 1;
    // Both this collider and the foot trigger start switched off, so a ladder still being carried
    // neither blocks anyone nor offers a climb.
    ladder.MyKolider->setEnabled(false);

    Node& foot = root.addChild("FootTrigger", {0, hipHeight});
    foot.setLayer(Layer::Sensor);
    ladder.EnterTriger = foot.add<Collider>().circle(0.05f).asTrigger();
    ladder.EnterTriger->setEnabled(false);
    auto& trigger = foot.add<EnterDrabinaTriger>();
    trigger.DrabinaSkr = ladder;
    trigger.CoWidze = maskOf(Layer::Enemy);

    // The ladder has 10 life of its own, apart from its bearer's, so it can be broken while he
    // lives.
    Rycerz& unit =
        addHittable(root, nullptr, {.team = Team::Attackers, .life = 10, .barHeight = 0, .machine = true}).unit;
    unit.EfektNaDeathT = addEffect(*ladder.EndPoz, Fx::LadderBreak);
    unit.OnZabity.bind(ladder, &Drabina_New::OnZabita);
}

void addClimbing(Walker& walker) {
    // Starts the flag that `withLadders` waits on at false, so that the unit begins on the ground.
    walker.tree[vars::NaDrabinie] = false;
    auto& climber = walker.root.add<CzyWidzeDrabine>();
    climber.rb = walker.body;
    climber.Kol = walker.collider;
    climber.bt = walker.tree;
    climber.WarstawDrabiny = Mask::Ladders;
    // The negative offset puts this eye 0.2 behind the unit, not in front.
    climber.PivotWykrywaczDrabiny = addPivot(walker, "LadderEye", -0.2f);
}

}  // namespace oakhallow
