/*
 * Dresses a finished block with plants and welding seams. Each box gets a `Porosty` with lists of
 * plant templates for its top and sides, while the seams belong to the block as a whole and are
 * outlined at once. Both work on the boxes present at the time of the call, so a box added later
 * gets no plants.
 */
#include "castle/Box.h"
#include "castle/Klocek.h"
#include "content/effects/Effects.h"
#include "effects/EfektSpawania.h"
#include "effects/Porosty.h"
#include "platform/render/SpriteRenderer.h"

namespace oakhallow {

namespace {

constexpr int plantOrder = 20;  ///< In front of a box and its cracks.

SpriteRenderer& addPlantSprite(Node& root, const std::string& part, bool onTheRight) {
    auto& picture = addSprite(root.addChild(part), "effects/vegetation#" + part, SortingLayer::Default, plantOrder);
    picture.flipX = onTheRight;
    return picture;
}

/// The art is drawn for a box's top or left side. `remains` is what is left of the plant once it is covered.
Ref<Node> plant(const std::string& part, const std::string& remains, bool onTheRight = false) {
    // The suffix tells the two directions apart: "Plant moss" and "Plant moss right".
    return makeTemplate("Plant " + part + (onTheRight ? " right" : ""), [&](Node& root) {
        auto& piece = root.add<Trawa>();
        piece.EfektNaRozwalanieSkr = addEffect(root, Fx::GrassBreak);
        piece.WylaczNaRozwalony = {addPlantSprite(root, part, onTheRight).node()};
        piece.WlaczNaRozwalony = {addPlantSprite(root, remains, onTheRight).node()};
        // Plant and remains stand in the same spot with the same sorting order, so the remains
        // start hidden or both would show at once.
        piece.WlaczNaRozwalony[0]->setActive(false);
    });
}

}  // namespace

void addVegetation(Klocek& block) {
    for (const Ref<Box>& box : block.Boxes) {
        auto& growth = box->node().add<Porosty>();
        growth.KlocekSkr = block;
        growth.ChanceNaPorosty = {1, 4};
        growth.PorostyGorne = {plant("grass", "stubble"), plant("flowers", "stubble")};
        growth.PorostyGoraL = {plant("moss", "stain"), plant("flowers", "stubble")};
        // Passing `true` flips the left-hand art for the right side.
        growth.PorostyGoraR = {plant("moss", "stain", true), plant("grass", "stubble", true)};
        growth.PorostyBoczneL = {plant("ivy", "stem")};
        growth.PorostyBoczneR = {plant("ivy", "stem", true)};
    }
}

void addWelding(Klocek& block) {
    auto& seams = block.node().add<EfektSpawania>();
    seams.KlocekSkr = block;
    seams.CreateOutline();
}

}  // namespace oakhallow
