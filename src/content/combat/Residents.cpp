// The castle's craftsmen, its wizard and its giant.

#include "behaviour/Spells.h"
#include "combat/Life_.h"
#include "combat/SetParamFromStoreItems.h"
#include "content/castle/Blocks.h"
#include "content/catalogue/Catalogue.h"
#include "content/combat/CombatBlocks.h"
#include "content/combat/Parts.h"
#include "content/hud/PickUps.h"
#include "content/rooms/Generators.h"
#include "content/units/Fighters.h"
#include "content/units/Trees.h"
#include "data/StoreItem.h"
#include "flow/LevelSwitches.h"
#include "inhabitants/GeneratorRzeczy.h"
#include "inhabitants/ObjectHooks.h"
#include "inhabitants/RoomAddOns.h"
#include "platform/ai/BehaviourTree.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

using enum ItemsName;

// Starts with no weapons, as most residents do not strike blows themselves. The walker must
// already have its life and tree, since both are linked here.
SetParamFromStoreItems& addStats(const Walker& walker, ItemsName item) {
    auto& stats = addItemStats(walker.root, item, {});
    stats.LifeSkr = walker.life;
    stats.Bh = walker.tree;
    return stats;
}

/// Calls up a swordsman every so often.
Ref<Node> barracksKeeper() {
    return makeTemplate("BarracksKeeper", [](Node& root) {
        const Walker walker = addWalker(root, {.figure = Figure::BarracksKeeper});
        walker.tree.root = strollerTree(walker);
        // No seconds are given, unlike for the other generators here. The generator is handed to
        // the item's stats through GenRz instead.
        addStats(walker, Residents3).GenRz = addGenerator(root, {.product = fighter(Units1), .limit = 8});
    });
}

// Differs from the shots built with addShotBody: it has no collider here and lies on the effects
// layer, and the Czar script finds its targets through the enemy mask.
Ref<Node> spell() {
    return makeTemplate("Spell", [](Node& root) {
        root.setLayer(Layer::Effects);
        Node& star = addPicture(root, "Star", "combat/spell", {0, 0}, 0, SortingLayer::Effects);
        star.get<SpriteRenderer>()->look.lit = false;
        // Only the star child spins, which leaves the root's own rotation free for the flight.
        star.add<Rotacja>().Speed = 240;
        auto& seeker = root.add<Czar>();
        seeker.WarstwyKtoreWidzi = Mask::Enemies;
        seeker.SpeedFly = 1.8f;
        seeker.EfektNaRozw = addChildEffect(root, Fx::MagicHit);
        addTail(root, Tail::Magic);
        // At a speed of 1.8, four seconds give the spell roughly 7.2 units of flight before it
        // goes back.
        expireAfter(root, 4);
    });
}

// Casting runs through the figure's animation: its "Fire" event calls TurnOn on the staff, which
// switches on the Cast node, and that node carries both the casting effect and the script that
// holds the spell template. The pick-up generator works beside this and does not depend on it.
Ref<Node> wizard() {
    return makeTemplate("Wizard", [](Node& root) {
        constexpr float pause = 9;
        const Walker walker = addWalker(root, {.figure = Figure::Wizard});
        walker.tree.root = wizardTree(walker, pause);
        addStats(walker, ResMagik);
        addParticles(addWeaponTip(walker.figure), Particles::Twinkle, 1.2f);
        addGenerator(root, {.product = powerUpPickUp(PowerUps1), .seconds = 40, .limit = 2, .oneAtATime = true});

        Node& cast = root.addChild("Cast", {0, 0.5f});
        // Must start switched off, because being switched on is what marks a cast.
        cast.setActive(false);
        addChildEffect(cast, Fx::MagicCast).OnEnableRozwal = true;
        auto& fan = cast.add<SpamerCzarow>();
        fan.CzarToSpam = spell();
        fan.Bh = walker.tree;
        auto& staff = root.add<FromAnimTurnOnObj>();
        staff.Objects = {cast};
        walker.figure.animator.on("Fire", staff, &FromAnimTurnOnObj::TurnOn);
        root.add<DisableOnEnable>().ListaDoWylaczenia = {cast};  // He may have died in the middle of a cast.
    });
}

Ref<Node> giant() {
    return makeTemplate("Giant", [](Node& root) {
        // One constant for the tree and the blow, so that the giant stops to fight at the distance
        // his blow can cover. Changing only one would have him swing at air or walk in too close.
        constexpr float reach = 0.85f;
        const Walker walker = addWalker(root, {.figure = Figure::FrozenGiant, .role = Role::Soldier, .runSpeed = 0.9f});
        walker.tree.root = guardTree(walker, reach);
        // Replaces the empty weapon list from addStats, so the item's damage goes to the node of
        // his blow.
        addStats(walker, ResFrozenMan).ObjWithISetDamage = {addBlow(walker, Team::Castle, reach)};
    });
}

/// Solid ice that can be built on. For the room search it is a back wall, and it becomes one when the giant thaws.
void buildIceBlock(Node& root) {
    // Given to each of the four boxes separately, not shared by the whole block.
    constexpr int iceLife = 20;
    // Half a cell. It moves the figure and the ice sideways from the corner box to the middle of a
    // block that is two cells wide.
    constexpr float middle = Site::cell / 2;
    Klocek& block = addBlock(
        root,
        {.kind = BlockKind::Interior, .cells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, .rotates = false, .movesWhole = true});
    // This and the next lines override what addBlock has set up, so they have to stay after it.
    block.StartNaScenie = false;
    block.MyLayer = Layer::Block;
    block.Rig->type = BodyType::Dynamic;
    block.EfektNaOSadzenieSkr = addChildEffect(root, Fx::BlockLand);
    for (const Ref<Box>& box : block.Boxes) {
        box->node().get<Life_>()->LifeMax = iceLife;
        // The upright parts are off as long as the ice is whole, and the thaw handler below
        // switches them on again.
        uprightPart(*box).setActive(false);
    }

    // Figure and ice both hang from this one box, so they move with it. The list cannot be empty
    // here, as four cells were asked for.
    Node& corner = block.Boxes.front()->node();
    AktywujGdyZamkniety& waker = addFrozenFigure(block, Figure::FrozenGiant, giant());
    // The new parent comes first, because the local position set next is measured from it.
    waker.node().setParent(corner, false);
    waker.node().setLocalPosition({middle, 0});
    const Ref<Node> ice =
        addPicture(corner, "Ice", "defences/ice-prison", {middle, -middle}, 0, SortingLayer::Foreground);
    // The handler runs long after this function has returned, so it captures its own copies of the
    // ice reference and the box list rather than references to locals. By then a box may have been
    // destroyed, and such a box is skipped.
    waker.GdyZamknietyAkwator.bind([ice, boxes = block.Boxes] {
        ice->setActive(false);
        for (const Ref<Box>& box : boxes) {
            if (!box) continue;
            // This turns the remaining boxes from blocks that can be built on into back wall.
            box->node().setLayer(Layer::Interior);
            uprightPart(*box).setActive(true);
        }
    });
}

}  // namespace

Ref<Node> builder() {
    return makeTemplate("Builder", [](Node& root) {
        constexpr int mostBlocks = 6;
        const Walker walker = addWalker(root, {.figure = Figure::Builder});
        walker.tree.root = strollerTree(walker);
        // addStats has set St by the time it returns, so the production time for the current level
        // can be read at once. It is read when the template is built.
        const float seconds = addStats(walker, Residents2).St->currentProductionTime();
        // Adds an entry for walls to a generator of things, with the builder's production time as
        // its interval and at most six pieces.
        root.add<DodajDoGeneratoraRzeczy>().RzeczyDoDodania = {
            {.ST = storeItem(AllWalls), .TimeToSpawnSet = seconds, .MaxLiczba = mostBlocks}};
        // Separate from the entry above: a pick-up every 35 seconds, one at a time and two at
        // most.
        addGenerator(root, {.product = wallPickUp(true), .seconds = 35, .limit = 2, .oneAtATime = true});
        // Once in a level he throws a wall to be placed at once, ahead of the block in hand.
        addGenerator(root,
                     {.product = wallPickUp(false), .seconds = 80, .limit = 1, .oneAtATime = true, .barHeight = 1});
    });
}

// Three residents share the ordinary unit block and differ in figure and template. The giant has a
// builder of his own, because his block is the ice itself. Other items throw.
Ref<Node> residentBlock(ItemsName item) {
    return makeTemplate(toString(item), [item](Node& root) {
        switch (item) {
            case Residents2: return addUnitBlock(root, Figure::Builder, builder());
            case Residents3: return addUnitBlock(root, Figure::BarracksKeeper, barracksKeeper());
            case ResMagik: return addUnitBlock(root, Figure::Wizard, wizard());
            case ResFrozenMan: return buildIceBlock(root);
            default: throw std::invalid_argument(toString(item) + " is not a resident");
        }
    });
}

}  // namespace oakhallow
