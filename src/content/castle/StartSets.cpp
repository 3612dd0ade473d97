/*
 * Turns ruins drawn as rows of text into scene templates. For each plan startSet walks the rows,
 * addPiece makes the person, treasure or box that a letter stands for, and the Part on the
 * template's root is handed out. People and treasure are instances of their own templates, while
 * boxes are built in place. The text alone decides a set's shape and width.
 */
#include "content/castle/StartSets.h"

#include "castle/StartScenery.h"
#include "content/castle/Blocks.h"
#include "content/combat/CombatBlocks.h"
#include "content/effects/Effects.h"
#include "content/rooms/Rooms.h"
#include "content/units/Fighters.h"
#include "effects/Background.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace oakhallow {

namespace {

/// Rows from the top: `K` is the king, `B` his builder, `G` his guard, `T` the treasure, `.` nothing, and the letters
/// of `materials` are boxes. The margins keep a set away from the site's edges, where no room can be closed.
using Layout = std::vector<std::string>;

// Case matters: `g` is a box, while `G` is the guard, whom addPiece looks up first.
const OrderedMap<char, RodzajMaterialu> materials{
    {'w', RodzajMaterialu::DrewnoWzmacniane},
    {'s', RodzajMaterialu::Kamien},
    {'g', RodzajMaterialu::KamienWzmacniany},
    {'b', RodzajMaterialu::Cegly},
};

void addPiece(Node& set, char piece, Vec2 position) {
    // Functions rather than finished templates, so each is called only when a plan holds its
    // letter.
    static const OrderedMap<char, Ref<Node> (*)()> household{
        {'K', king}, {'B', builder}, {'G', [] { return fighter(ItemsName::Units1); }}, {'T', treasure}};
    if (household.contains(piece)) {
        instantiate(household.at(piece)(), set)->setLocalPosition(position);
    } else if (piece != '.') {
        Klocek& block = addBlock(set.addChild("Ruin", position), {.material = materials.at(piece)});
        // Every box is a block of its own, and gravity does not move a kinematic body. So the
        // Gatehouse's top box in column 5 stays up with nothing beneath it.
        block.Rig->type = BodyType::Kinematic;
        block.RownajNaStart = true;
        addVegetation(block);
    }
}

Ref<Part> startSet(const std::string& name, const Layout& plan) {
    const Ref<Node> set = makeTemplate(name, [&](Node& root) {
        root.add<ZesKlockowNaStart>();
        // The width is read from the top row, so a plan needs at least one row and its rows should
        // be equally long. The Gatehouse's 14 columns put this 14 cells along, one past the centre
        // of the last column.
        root.add<Part>().Koniec = root.addChild("Koniec", {Site::cell * static_cast<float>(plan.front().size()), 0});
        Vec2 position{0, Site::cell / 2};
        // The last row of text is the lowest, so the walk runs backwards. Centres start half a
        // cell up, which rests the bottom boxes on the set's origin.
        for (auto row = plan.rbegin(); row != plan.rend(); ++row, position.y += Site::cell) {
            position.x = 0;
            for (const char piece : *row) {
                addPiece(root, piece, position);
                position.x += Site::cell;
            }
        }
    });
    return set->get<Part>();
}

}  // namespace

std::vector<Ref<Part>> startSets() {
    // clang-format off
    return {
        startSet("Gatehouse", {"....ss........",
                               "....s.....s...",
                               "....s.....s...",
                               "....gBK.T.g..."}),
        startSet("Stockade",  {"....w....w...",
                               "....w.K.Bw..."}),
        startSet("Courtyard", {"....s.....s...",
                               "...ss.KBT.ss.."}),
        startSet("Terrace",   {".....w...w....",
                               ".....sBK.s....",
                               "....ssgggss..."}),
        startSet("Old keep",  {"........ss...",
                               "....w....s...",
                               "....s....s...",
                               "....bBKT.b..."}),
        startSet("Two yards", {"......s.......",
                               "...w..s...w...",
                               "...sT.g.KBs..."}),
    };
    // clang-format on
}

// The building tutorial's target squares are fixed cells of the site, so a change to these walls
// or to the padding dots must be matched there.
Ref<Part> tutorialStartSet() {
    // Three cells narrower than the site, which leaves it a single column to start in.
    // clang-format off
    return startSet("Tutorial ruin", {".....s..........",
                                      ".....b.KGT.b...."});
    // clang-format on
}

Ref<Node> treasure() {
    return makeTemplate("Skarb", [](Node& root) {
        root.setLayer(Layer::Treasure);
        root.add<Skarb>();
        // A circle would roll when pushed; with its rotation fixed it stays upright and slides
        // against the friction.
        root.add<Body>().fixedRotation = true;
        root.add<Collider>().circle(0.2f).material.friction = 0.8f;
        Node& picture = root.addChild("Picture");
        picture.setLayer(Layer::Default);
        addSprite(picture, "castle/treasure", SortingLayer::Inside, 5);
        addParticles(picture, Particles::Twinkle, 0.5f);
    });
}

}  // namespace oakhallow
