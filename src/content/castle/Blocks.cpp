/*
 * Builds the templates of walls, roofs and single boxes, and the block frame that other castle
 * content starts from. `addBlock()` turns a `BlockPlan` into a body with a `Klocek`, then adds a
 * box for each cell and equips it according to the block's kind. Materials have to wait until the
 * boxes exist, because `giveMaterials()` searches for the `Box_Material` components that
 * `makeMasonry()` adds. Trimmings are hung on the finished block.
 */
#include "content/castle/Blocks.h"

#include "castle/Box_Material.h"
#include "castle/Klocek_ZeSklepu.h"
#include "castle/PlacingAddOns.h"
#include "castle/RotationAddOns.h"
#include "castle/StartScenery.h"
#include "combat/ArrowKont.h"
#include "combat/Life_.h"
#include "combat/LiveLists.h"
#include "content/castle/Trim.h"
#include "content/catalogue/Catalogue.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "effects/EfektNaRozwalanie.h"
#include "effects/MySetColor.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace oakhallow {

namespace {

// A block drifts down at 0.7 units a second, and twice as fast once the player has touched it.
constexpr float airDrag = 4;
constexpr float driftingGravity = 0.3f;
constexpr float releasedGravity = 0.6f;

constexpr int crackCount = 4;
// `addBox()` names the child with this and `uprightPart()` looks it up again, so both must use the
// same constant.
constexpr const char* uprightName = "Upright";

// One row of the material table. `faces` counts the numbered pictures of `face`; `reinforcements`
// names overlays and stays empty where the face alone shows the material.
struct MaterialArt {
    RodzajMaterialu material;
    const char* face;
    int faces;
    std::vector<const char*> reinforcements = {};
};

std::vector<Sprite> variantsOf(const char* name, int count) {
    std::vector<Sprite> variants;
    // Picture numbers start at 1: `variantsOf("wood", 3)` asks for `boxes/wood-1` to
    // `boxes/wood-3`.
    for (int number = 1; number <= count; ++number)
        variants.push_back(sprite(fmt::format("boxes/{}-{}", name, number)));
    return variants;
}

std::vector<MaterialyDlaBoxa> drawMaterials() {
    using enum RodzajMaterialu;
    const MaterialArt table[] = {
        {Dreweno, "wood", 3},   {DrewnoWzmacniane, "wood", 3, {"boxes/wood-bands-1", "boxes/wood-bands-2"}},
        {Kamien, "stone", 3},   {KamienWzmacniany, "granite", 2},
        {Cegly, "brick", 3},    {CeglyWzmacniane, "brick", 3, {"boxes/brick-brackets"}},
        {Beton, "concrete", 2}, {BetonWzmacniany, "concrete", 2, {"boxes/concrete-frame"}},
        {Metal, "metal", 2},    {MetalWzmacniany, "steel", 2},
    };
    std::vector<MaterialyDlaBoxa> materials;
    for (const MaterialArt& art : table) {
        materials.push_back({art.material, variantsOf(art.face, art.faces), {}});
        for (const char* name : art.reinforcements) materials.back().Sprajty_W2.push_back(sprite(name));
    }
    return materials;
}

Box& addBox(Klocek& block, CellOffset cell) {
    // The pivot cell {0, 0} lands exactly on the block's origin, which `pivotOf()` relies on.
    Node& node = block.node().addChild("Box", Vec2(cell.x, cell.y) * Site::cell);
    node.addChild(uprightName).add<RotOnObracanie>();
    Box& box = node.add<Box>();
    box.MojKlocek = block;
    box.collider2D = box.boxCollider2D = node.add<Collider>().box(Vec2{Site::cell});
    // Without friction, a block slides down along its neighbours instead of catching on them.
    box.collider2D->material.friction = 0;
    box.MySetColorSkr = node.add<MySetColor>();
    block.Boxes.emplace_back(box);
    return box;
}

SpriteRenderer& addPicture(Box& box, const std::string& name, SortingLayer layer, int order) {
    SpriteRenderer& picture = addSprite(uprightPart(box).addChild("Picture"), name, layer, order);
    // Listing the picture here puts it in the care of the box's `MySetColor`. The cracks in
    // `makeMasonry()` bypass this helper and are not listed.
    box.MySetColorSkr->SpirtisSFShadow.emplace_back(picture);
    return picture;
}

Box_Life& addLife(Box& box, int hitPoints, Fx hurt, Fx death) {
    Node& node = box.node();
    Box_Life& life = node.add<Box_Life>();
    life.MyId = Team::Castle;
    life.BoxSkr = box;
    life.MySetColor = box.MySetColorSkr;
    life.LifeSkr = node.add<Life_>();
    life.LifeSkr->LifeMax = life.LifeSkr->LifeT = hitPoints;
    life.EfektHurt = addEffect(node, hurt);
    life.EfektNaDeath = addEffect(node, death);
    return life;
}

/// What a box needs to stand in the line of fire.
Box_Life& makeSolid(Box& box, int hitPoints) {
    Node& node = box.node();
    node.add<ArrowKont>();
    box.EfektNaPrzesuwanie = addEffect(node, Fx::BoxSlide);
    box.EfektNaskonczPrzesuwanie = addEffect(node, Fx::BoxSettle);

    Component& listing = node.add<OnEnableAddToBoxes>();
    // The component stays off until `OnKlocekOsadzony`, so a box is not listed while its block is
    // still being steered.
    listing.setEnabled(false);
    box.MojKlocek->OnKlocekOsadzony.bind([listing = Ref<Component>(listing)] { listing->setEnabled(true); });
    return addLife(box, hitPoints, Fx::WoodHit, Fx::WoodBreak);
}

void makeMasonry(Box& box) {
    // Each masonry box begins as wood with these hit points, and keeps them unless a material
    // brings its own.
    constexpr int woodLife = 2;
    Node& node = box.node();
    const Box_Life& life = makeSolid(box, woodLife);

    Box_Material& material = node.add<Box_Material>();
    material.Warstwa1 = box.spriteRenderer = addPicture(box, "boxes/wood-1", SortingLayer::Default, 0);
    material.Warstwa2 = addPicture(box, "boxes/wood-bands-1", SortingLayer::Default, 1);
    // The second layer shows reinforcements, so plain wood starts with it hidden.
    material.Warstwa2->node().setActive(false);
    // The wood effects already made by `makeSolid()` are shared; the other groups get their own,
    // ready for a change of material.
    material.EHurtWood = life.EfektHurt;
    material.EDeathWood = life.EfektNaDeath;
    material.EHurtStone = addEffect(node, Fx::StoneHit);
    material.EDeathStone = addEffect(node, Fx::StoneBreak);
    material.EHurtMurowane = addEffect(node, Fx::BrickHit);
    material.EDeathMurowane = addEffect(node, Fx::BrickBreak);
    material.EHurtMetal = addEffect(node, Fx::MetalHit);
    material.EDeathMetal = addEffect(node, Fx::MetalBreak);

    LifeDamage& cracks = node.add<LifeDamage>();
    cracks.MojBox = box;
    cracks.LifeSkr = life.LifeSkr;
    // The cracks are handed over in picture order, all hidden, and draw at order 2 to lie above
    // both material layers.
    for (const Sprite& crack : variantsOf("crack", crackCount)) {
        SpriteRenderer& picture = uprightPart(box).addChild("Crack").add<SpriteRenderer>();
        picture.sprite = crack;
        picture.sortingOrder = 2;
        picture.node().setActive(false);
        cracks.CracksToTurnOn.emplace_back(picture.node());
    }
}

void makeBackWall(Box& box, int variant) {
    box.WnetrzeTlo = true;
    box.spriteRenderer = addPicture(box, fmt::format("boxes/back-wall-{}", variant % 3 + 1), SortingLayer::Backdrop, 0);
    // This skips `makeSolid()`, so a back wall gets hit points but no `ArrowKont`, no sliding
    // effects and no entry through `OnEnableAddToBoxes`.
    addLife(box, 1, Fx::StoneHit, Fx::DecorBreak);
}

// An item takes precedence over `plan.material`. With neither an item nor a material, the boxes
// remain the wood that `makeMasonry()` gave them.
void giveMaterials(Node& root, const BlockPlan& plan) {
    if (plan.item) {
        root.add<Klocek_ZeSklepu>().MojStoreItem = storeItem(*plan.item);
    } else if (plan.material != RodzajMaterialu::None) {
        const std::vector<Ref<Box_Material>> boxes = root.getAllInChildren<Box_Material>();
        for (const Ref<Box_Material>& box : boxes) {
            const Vec2 cell = box->node().position() / Site::cell;
            // Cell (1, 0) gets 1, (0, 1) gets 7 and (-1, 0) gets -1. Two cells can share a number
            // only if they are at least seven columns apart. Rounding removes what the division
            // leaves over.
            box->UnikleID = roundToInt(cell.x + 7 * cell.y);  // Neighbours differ in their look.
            // The enum's numeric value serves as the level, so reordering `RodzajMaterialu`
            // changes the result.
            box->PoziomWzmocnieniaBoxa = static_cast<int>(plan.material);
        }
        if (boxes.size() == 1) {
            // A lone box, such as a ruin of the start scenery, takes its material itself.
            boxes.front()->WlaczSamRodzajMatrailuwMaStart = true;
            boxes.front()->JakiRodzajMaterialuUstawicNaStart = plan.material;
            return;
        }
        auto& fixed = root.add<Set_ZJakiegoMatKlocek>();
        fixed.BoxMaterials = boxes;
        // This list runs parallel to `BoxMaterials`, one entry for each box.
        fixed.BoksyRodzMaterialu.assign(boxes.size(), plan.material);
    }
}

/// Turns a block red as soon as it comes down on this one.
void addRoofZones(Klocek& block) {
    auto& zones = block.node().add<OnOsadzonyWlaczKolidery>();
    zones.KlocekSkr = block;
    for (const Ref<Box>& box : block.Boxes) {
        box->Dach = true;
        // The zone reaches from about 0.53 to 0.87 cells above the box's centre: just clear of its
        // top edge at 0.5 and inside the cell above. Hanging on the upright part keeps it overhead
        // when the block turns.
        Node& zone = uprightPart(*box).addChild("Roof zone", {0, Site::cell * 0.7f});
        zone.setLayer(Layer::RoofZone);
        zones.Kol.emplace_back(zone.add<Collider>().box(Vec2{Site::cell / 3}).asTrigger());
    }
}

Box& pivotOf(const Klocek& block) {
    // The plan must contain the cell {0, 0}; otherwise `find` returns the end iterator, which may
    // not be dereferenced.
    return **std::ranges::find(block.Boxes, Vec2{0}, [](const Ref<Box>& box) { return box->node().localPosition(); });
}

Ref<Node> roof(const std::string& picture) {
    return makeTemplate(picture, [&](Node& root) {
        Klocek& block = addBlock(
            root,
            {.kind = BlockKind::Structure, .cells = {{-1, 0}, {0, 0}, {1, 0}}, .rotates = false, .movesWhole = true});
        // One picture covers all three boxes from the middle one, and order 3 lifts it above the
        // orders that boxes use. It fits because the roof neither turns nor comes apart.
        addPicture(pivotOf(block), "castle/" + picture, SortingLayer::Default, 3);
        addBunting(pivotOf(block));
        KlocekEnd& ending = root.add<KlocekEnd>();
        ending.KlocekSkr = block;
        ending.EfektNaOsadzenie = addEffect(root, Fx::RoofLand);
    });
}

std::vector<CellOffset> shapeOf(ItemsName item) {
    using enum ItemsName;
    static const OrderedMap<ItemsName, std::vector<CellOffset>> shapes{
        {Wall1, {{-1, 0}, {0, 0}, {1, 0}}},          {Wall2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {Wall3, {{0, 1}, {0, 0}, {0, -1}, {1, -1}}}, {Wall4, {{-1, 0}, {0, 0}, {1, 0}, {0, -1}}},
        {Wall5, {{-1, 0}, {0, 0}, {0, 1}, {1, 1}}},  {Wall6, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
        {Wall_MaleL, {{0, 1}, {0, 0}, {1, 0}}},      {AllWalls, {{-1, 0}, {0, 0}, {1, 0}, {0, 1}}},
    };
    return shapes.at(item);
}

}  // namespace

Node& uprightPart(Box& box) { return *box.node().find(uprightName); }

Klocek& addBlock(Node& root, const BlockPlan& plan) {
    const bool interior = plan.kind == BlockKind::Interior;
    Klocek& block = root.add<Klocek>();
    block.MyLayer = interior ? Layer::Interior : Layer::Block;
    block.JestemTlem = block.StartNaScenie = interior;
    block.UsunGdyOsadzony = block.NieWykrywajWrogowNaOsadzenie = plan.kind == BlockKind::Consumable;
    block.NieObracaj = !plan.rotates;
    block.ZmienGrawitacjeOnFirstTouch = true;
    block.NewGravityScale = releasedGravity;
    block.MyKolorDymStart = Color::hex(0xfff1d0, 0.45f);
    root.setLayer(block.MyLayer);

    block.Rig = root.add<Body>();
    // Gravity does not act on a kinematic body, so interior blocks stay where they are put despite
    // the gravity scale set below.
    block.Rig->type = interior ? BodyType::Kinematic : BodyType::Dynamic;
    // Collisions cannot tip the block over.
    block.Rig->fixedRotation = true;
    block.Rig->gravityScale = driftingGravity;
    block.Rig->linearDamping = airDrag;

    for (const CellOffset cell : plan.cells) {
        Box& box = addBox(block, cell);
        box.PrzesuwajWszystkieRazemZKlockiem = plan.movesWhole;
        if (plan.kind == BlockKind::Masonry) makeMasonry(box);
        if (plan.kind == BlockKind::Structure) makeSolid(box, plan.life);
        // The new box is already counted. With a six-letter root name, the first box gets 7 and
        // thus `back-wall-2`, the second 8 and `back-wall-3`. The root's name must be set by now.
        if (interior) makeBackWall(box, countOf(block.Boxes) + countOf(root.name));
    }
    // Back walls need none of the landing sound, effects, roof zones or materials that follow.
    if (interior) return block;

    block.SoundOsadzony = sound(Sfx::BlockLand);
    block.EfektNaOSadzenieSkr = addEffect(root, Fx::BlockLand);
    block.EfektNaSwajpowanieSkr = addEffect(root, Fx::BlockWhoosh);
    if (plan.roof) addRoofZones(block);
    if (plan.kind == BlockKind::Masonry) {
        giveMaterials(root, plan);
        addWelding(block);
    }
    return block;
}

std::vector<MaterialyDlaBoxa*> boxMaterials() {
    // The vector is built once and not resized afterwards, so the pointers handed out stay valid
    // and each call refers to the same objects.
    static std::vector<MaterialyDlaBoxa> materials = drawMaterials();
    std::vector<MaterialyDlaBoxa*> list;
    for (MaterialyDlaBoxa& material : materials) list.push_back(&material);
    return list;
}

Ref<Node> wallBlock(ItemsName item) {
    return makeTemplate(toString(item), [item](Node& root) {
        BlockPlan plan{.cells = shapeOf(item), .material = RodzajMaterialu::Kamien};
        // `AllWalls` has no item of its own and so shows the stone set above; for the other walls
        // the item overrides it.
        if (item != ItemsName::AllWalls) plan.item = item;
        Klocek& block = addBlock(root, plan);
        addVegetation(block);

        Box& pivot = pivotOf(block);
        addTurnArrow(pivot);
        if (item == ItemsName::Wall4) addPennant(pivot);
        // Boxes follow the order of `shapeOf()`, so the last one here is the cell {1, 1}.
        // Reordering `Wall5` there would move the shield.
        if (item == ItemsName::Wall5) addShield(*block.Boxes.back());
        if (item == ItemsName::Wall6) addBanner(pivot);
    });
}

Ref<Node> singleBox() {
    // `None` leaves the box as plain wood with its starting hit points.
    return makeTemplate("Single box", [](Node& root) { addBlock(root, {.material = RodzajMaterialu::None}); });
}

std::vector<Ref<Node>> roofBlocks() {
    return {roof("roof-turrets"), roof("roof-spire"), roof("roof-tiled"), roof("roof-dome")};
}

}  // namespace oakhallow
