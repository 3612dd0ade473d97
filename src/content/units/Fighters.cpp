/*
 * Builds the castle's fighters and the blocks that set them down. The table gives each item its
 * figure, speed and reach; `fighter` makes a walker from that row, arms it and connects it to its
 * store item, and `fighterBlock` wraps the result in a placeable block. The reach alone decides
 * between a blow and a bow, so it has to be right before `arm` runs.
 */
#include "content/units/Fighters.h"

#include "castle/PlacingAddOns.h"
#include "combat/Life_.h"
#include "combat/SetParamFromStoreItems.h"
#include "content/castle/Blocks.h"
#include "content/catalogue/Catalogue.h"
#include "content/combat/Weapons.h"
#include "content/effects/Effects.h"
#include "content/units/Trees.h"
#include "effects/EfektNaRozwalanie.h"
#include "platform/ai/BehaviourTree.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

/// A fighter's life, damage and range come from its store item.
struct Fighter {
    ItemsName item;
    const char* name;
    Figure figure;
    float runSpeed = 0;
    float reach = 0;  ///< Of his blow; a bowman has none.
};

constexpr Fighter fighters[] = {
    {.item = ItemsName::Units1, .name = "Swordsman", .figure = Figure::Swordsman, .runSpeed = 1.3f, .reach = 0.5f},
    {.item = ItemsName::Units2, .name = "Bowman", .figure = Figure::Bowman},
    {.item = ItemsName::Units3, .name = "Champion", .figure = Figure::Champion, .runSpeed = 1.1f, .reach = 0.65f},
};
constexpr float guardSight = 4.25f;
constexpr float bowmanPause = 0.5f;

// Returns a reference into the static table, so it stays valid for good. An item without a row
// throws instead of yielding a default fighter.
const Fighter& fighterOf(ItemsName item) {
    const Fighter* found = std::ranges::find(fighters, item, &Fighter::item);
    if (found == std::end(fighters)) throw std::invalid_argument("this item is no fighter");
    return *found;
}

/// Gives him his weapon and his tree. Returns the node that takes the damage value.
Node& arm(const Walker& walker, const Fighter& design) {
    // A reach above zero means a melee fighter, such as the swordsman with 0.5. A new row that
    // leaves it at zero gets the sentry tree and arrows.
    if (design.reach > 0) {
        walker.tree.root = guardTree(walker, design.reach);
        return addBlow(walker, Team::Castle, design.reach);
    }
    walker.tree.root = sentryTree(walker, bowmanPause, flightOf(Shot::Arrow).arcHeight);
    const FigureParts& figure = walker.figure;
    return addLauncher(figure.muzzle, figure.muzzleTip, figure.animator, walker.tree, {.shot = Shot::Arrow});
}

}  // namespace

Ref<Node> fighter(ItemsName item) {
    const Fighter& design = fighterOf(item);
    return makeTemplate(design.name, [&](Node& root) {
        // The walker comes first, because the stats refer to its life and tree, and `arm` needs
        // its figure.
        const Walker walker = addWalker(
            root, {.figure = design.figure, .role = Role::Soldier, .runSpeed = design.runSpeed, .sight = guardSight});
        auto& stats = root.add<SetParamFromStoreItems>();
        stats.St = storeItem(item);
        stats.LifeSkr = walker.life;
        stats.Bh = walker.tree;
        // `arm` also sets the tree's root here. The damage goes to the node it returns: the blow
        // for a melee fighter, the launcher for the bowman.
        stats.ObjWithISetDamage = {arm(walker, design)};
    });
}

Ref<Node> fighterBlock(ItemsName item) {
    const Fighter& design = fighterOf(item);
    return makeTemplate(std::string(design.name) + "Block",
                        [&](Node& root) { addUnitBlock(root, design.figure, fighter(item)); });
}

void addUnitBlock(Node& root, Figure figure, Ref<Node> unit) {
    BlockPlan plan{.kind = BlockKind::Consumable, .rotates = false};
    // A figure two rows high also takes the cell above, so there must be room for it where the
    // block is placed.
    if (rowsOf(figure) == 2) plan.cells.push_back({0, 1});
    Klocek& block = addBlock(root, plan);
    block.NieWykrywajWrogowNaOsadzenie = true;

    Node& stand = root.addChild("Unit");
    // This figure is only for show. It is lowered by `hipHeight` because a unit's origin is at its
    // hips, not its feet.
    addFigure(stand, figure).node.setLocalPosition({0, -hipHeight});
    auto& spawner = stand.add<SpamujOnOsadzonyKlocek>();
    spawner.KloceSkr = block;
    spawner.ObiektToSpam = unit;
    block.EfektNaOSadzenieSkr = addEffect(root.addChild("Arrival"), Fx::Appear);
}

}  // namespace oakhallow
