/*
 * Assembles the castle's side of a game scene: ground, building grid, block control, room search
 * and start sets. `addCastle()` runs the helpers in turn, each adding its nodes under the scene's
 * world, and then hands roofs, tutorials and materials to the objects that keep them.
 */
#include "content/castle/Site.h"

#include "castle/FloodSkrypt.h"
#include "castle/SpamerKlockow.h"
#include "castle/StartScenery.h"
#include "castle/Sterowanie.h"
#include "castle/World.h"
#include "content/castle/Blocks.h"
#include "content/castle/StartSets.h"
#include "content/castle/Tutorials.h"
#include "content/rooms/Rooms.h"
#include "content/scenes/GameScene.h"
#include "effects/ParticleHooks.h"
#include "flow/GameMenager.h"
#include "inhabitants/DekorowanieWnetrz.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

void addGround(Node& world) {
    constexpr float width = 2 * Site::groundHalfWidth;
    constexpr float depth = 16;
    // Boxes and roofs draw on the same sorting layer at orders 0 to 3, so the earth and grass
    // cover whatever reaches below the ground line.
    constexpr int inFrontOfBoxes = 20;
    Node& ground = world.addChild("Ground", {0, Site::groundY});
    ground.setLayer(Layer::Ground);
    // The box is centred half its depth down, from -16 to 0, which puts its top edge exactly on
    // `Site::groundY`.
    ground.add<Collider>().box({width, depth}, {0, -depth / 2});
    ground.add<PartikleCollision>();

    const auto addStrip = [&](const char* picture, float y, float height, int order) {
        SpriteRenderer& strip = addSprite(ground.addChild(picture, {0, y}), picture, SortingLayer::Default, order);
        strip.mode = SpriteRenderer::Mode::Tiled;
        strip.size = {width, height};
    };
    addStrip("castle/earth", -depth / 2, depth, inFrontOfBoxes);
    // The strip is 0.4375 high and centred on the ground line, so about 0.22 shows above it; the
    // higher order keeps it over the earth.
    addStrip("castle/grass", 0, 56.0f / 128, inFrontOfBoxes + 1);

    // The posts stand one cell outside the building area, and the one with a negative x is
    // mirrored.
    for (const float x : {Site::left - Site::cell, Site::right + Site::cell}) {
        addSprite(ground.addChild("Boundary post", {x, 0}), "castle/boundary-post", SortingLayer::Backdrop).flipX =
            x < 0;
    }
}

Ref<Node> cell() {
    return makeTemplate("Cell", [](Node& root) {
        root.setLayer(Layer::Background);
        Node& glow = root.addChild("Glow");
        glow.setActive(false);
        SpriteRenderer& picture = addSprite(glow, "castle/cell", SortingLayer::Backdrop, -1);
        picture.look.lit = false;
        root.add<TileInfo>().ZespTlo = picture;
    });
}

void addGrid(GameScene& scene) {
    Node& site = scene.world.addChild("World");
    World& world = site.add<World>();
    world.StartPoz = site.addChild("StartPoz", {Site::left, Site::groundRowY});
    world.EndPoz = site.addChild("EndPoz", {Site::right + Site::cell, Site::top});
    world.PrefabCell = cell();
    world.SpamerKlockowTrans = scene.blockSpawner;
}

void addControl(GameScene& scene) {
    Sterowanie& control = scene.world.addChild("Sterowanie").add<Sterowanie>();
    control.WorldCamera = scene.worldCamera;
    control.contactFilterGround = {.layerMask = Mask::Ground, .useTriggers = false};
    control.contactFilterBoxes = {.layerMask = Mask::Blocks, .useTriggers = false};
    // Roof zones are trigger colliders, so this filter must not shut triggers out as the two above
    // do.
    control.contactFilterMaskaDachow = {.layerMask = maskOf(Layer::RoofZone)};
    control.BodyToMoveGdyOsadzam = {.layerMask = Mask::UnderBlock};
}

void addRoomSearch(Node& world) {
    Node& rooms = world.addChild("Rooms");
    FloodSkrypt& search = rooms.add<FloodSkrypt>();
    search.dekorowanieWnetrz = addFurnisher(rooms);
    // Both searches share this one component, so it has to be assigned before the lines below use
    // the reference.
    search.zabijamZamknitychWrogow = rooms.add<ZabijamZamknitychWrogow>();
    search.zabijamZamknitychWrogow->MaskaWrogow = Mask::GroundEnemies;
    rooms.add<Flood_SzukamWrogow>().zabijamZamknitychWrogow = search.zabijamZamknitychWrogow;
    rooms.add<SprCzyWrogowieZamknieci>();
}

}  // namespace

void addCastle(GameScene& scene) {
    installLayerMatrix();
    addGround(scene.world);
    addGrid(scene);
    addControl(scene);
    addRoomSearch(scene.world);

    auto& scenery = scene.world.addChild("Start sets").add<KlockiNaStart>();
    scenery.KlocekNaTutorial = tutorialStartSet();
    scenery.ZestawyKlockow = startSets();

    scene.blockSpawner.KlockiNaEnd = roofBlocks();
    scene.game.Tutorial1 = buildingTutorial();
    scene.game.Tutorial2 = ballroomTutorial();
    // The list holds pointers to the static materials behind `boxMaterials()`, so they outlive
    // this scene.
    helper().MaterialyDlaBoxaLista = boxMaterials();
}

}  // namespace oakhallow
