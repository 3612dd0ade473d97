/*
 * Builds the templates that furnish and people a room: back walls with decorations, the door, the
 * king and the princess. A table describes the decorations, and each row is turned into a back
 * wall block with a picture, an optional moving part and an animator. `addFurnisher` gathers these
 * templates, sorted by size, along with bare walls and the door. The door in turn carries the
 * princess's template, so the furnisher brings in the residents as well.
 */
#include "content/rooms/Rooms.h"

#include "audio/SoundHooks.h"
#include "combat/Life_.h"
#include "combat/Rycerz.h"
#include "combat/SetParamFromStoreItems.h"
#include "content/castle/Blocks.h"
#include "content/catalogue/Catalogue.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "content/units/Trees.h"
#include "effects/EfektNaRozwalanie.h"
#include "inhabitants/DekorowanieWnetrz.h"
#include "inhabitants/King.h"
#include "inhabitants/Ksiezniczka.h"
#include "inhabitants/ObjectHooks.h"
#include "inhabitants/RoomAddOns.h"
#include "platform/ai/BehaviourTree.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

// Decides both the cells of the block and the furnisher's list that a decoration joins.
enum class Size { OneCell, FourCells };

/// A decoration pops onto the wall, and then keeps its moving part, if it has one, going.
AnimationSet popIn(std::vector<Track> idle) {
    // The scale overshoots to 1.15 at 65% of the clip, about 0.2 seconds in, and settles at 1.
    // "PopIn" does not loop but passes on to "Idle", which does, so the entrance plays once.
    return {{{.name = "PopIn",
              .seconds = 0.3f,
              .next = "Idle",
              .tracks = {{"", Channel::Scale, {{0, 0}, {0.65f, 1.15f}, {1, 1}}}}},
             {.name = "Idle", .seconds = 1.8f, .loop = true, .tracks = std::move(idle)}}};
}

const AnimationSet& still() {
    static const AnimationSet set = popIn({});
    return set;
}

const AnimationSet& flickering() {
    // Height and angle swing with different counts, 5 and 3, so the flame does not stretch and
    // lean in step.
    static const AnimationSet set =
        popIn({{"Part", Channel::ScaleY, swing(0.88f, 1.12f, 5)}, {"Part", Channel::Angle, swing(-7, 7, 3)}});
    return set;
}

const AnimationSet& ticking() {
    static const AnimationSet set = popIn({{"Part", Channel::Angle, swing(-22, 22, 2)}});
    return set;
}

const AnimationSet& swaying() {
    static const AnimationSet set = popIn({{"Part", Channel::Angle, swing(-2.5f, 2.5f)}});
    return set;
}

// Has no pop-in, unlike the decorations. The leaf narrows to 0.16 of its width and stays so from
// 27% to 80% of 2.8 seconds, about 0.76 to 2.24, before it shuts again. The creak comes at 0.1,
// where the leaf begins to move.
const AnimationSet& opening() {
    static const AnimationSet set{
        {{.name = "Closed"},
         {.name = "DorrOpen",
          .seconds = 2.8f,
          .tracks = {{"Part", Channel::ScaleX, {{0.1f, 1}, {0.27f, 0.16f}, {0.8f, 0.16f}, {1, 1}}}},
          .events = {{0.1f, "Creak"}}}}};
    return set;
}

// The defaults describe a plain one-cell picture, so a row states only what differs, and `{.name =
// "banner"}` is complete. Rows must name their fields in the order declared here. `motion` is a
// function and not a set, which lets the table be constexpr while each set is built on first use.
struct Decoration {
    const char* name;  ///< Its file in assets/art/rooms.
    Size size = Size::OneCell;
    const AnimationSet& (*motion)() = still;
    const char* fixedPart = "";  ///< What of the file stands still: all of it by default, nothing if null.
    const char* movingPart = nullptr;
    Vec2 hinge{0, 0};  ///< The moving part's pivot, in pixels from the middle, y up.
    float lightRadius = 0;
    float crookedness = 0;  ///< The most degrees by which it hangs askew.
    Fx breaking = Fx::DecorBreak;
};

// A new row is all a new decoration needs, as `addFurnisher` walks the whole table.
constexpr Decoration decorations[] = {
    {.name = "torch",
     .motion = flickering,
     .fixedPart = "#fixture",
     .movingPart = "#flame",
     .hinge = {0, 3},
     .lightRadius = 1},
    {.name = "clock", .motion = ticking, .fixedPart = "#fixture", .movingPart = "#pendulum", .hinge = {0, -11}},
    {.name = "banner"},
    {.name = "arms"},
    {.name = "window", .breaking = Fx::GlassBreak},
    {.name = "shelf"},
    {.name = "painting", .crookedness = 9},
    {.name = "flowers"},
    {.name = "rose-window", .size = Size::FourCells, .breaking = Fx::GlassBreak},
    {.name = "tapestry", .size = Size::FourCells},
    {.name = "bookcase", .size = Size::FourCells},
    {.name = "portrait", .size = Size::FourCells, .crookedness = 4},
    {.name = "chandelier",
     .size = Size::FourCells,
     .motion = swaying,
     .fixedPart = nullptr,
     .movingPart = "#fixture",
     .hinge = {0, 62},
     .lightRadius = 1.6f},
};
// Kept out of the table so that it is not hung as an ordinary decoration. The hinge lies left of
// the middle, so the leaf narrows towards that side as if it turned on it.
constexpr Decoration doorway{.name = "door",
                             .size = Size::FourCells,
                             .motion = opening,
                             .fixedPart = "#frame",
                             .movingPart = "#leaf",
                             .hinge = {-34, -30}};

/// Bare wall among the small decorations, so that a room does not look crammed.
constexpr int bareWallShare = 5;

// The four cells extend right and up from the pivot cell {0, 0}, which `addPicture` relies on when
// it centres the picture.
Klocek& addBackWall(Node& root, Size size) {
    BlockPlan plan{.kind = BlockKind::Interior};
    if (size == Size::FourCells) plan.cells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    Klocek& block = addBlock(root, plan);
    root.add<KlocekDerkor>();
    return block;
}

/// Hangs the picture on the block, to break with the first of its boxes.
Animator& addPicture(Klocek& block, const Decoration& design) {
    const std::string file = std::string("rooms/") + design.name;
    // The middle of a two-by-two block lies half a cell right of and above the pivot cell's
    // middle; the single value sets both x and y.
    Node& picture = block.node().addChild("Picture", Vec2{design.size == Size::FourCells ? Site::cell / 2 : 0});
    // The part's name is appended to the file's, giving "rooms/torch#fixture" here and
    // "rooms/torch#flame" below. The chandelier has a null fixed part and skips this sprite, so
    // all of it swings.
    if (design.fixedPart) addSprite(picture, file + design.fixedPart, SortingLayer::Inside, 1);
    if (design.movingPart) {
        addSprite(picture.addChild("Part", design.hinge / artPixelsPerUnit), file + design.movingPart,
                  SortingLayer::Inside, 2);
    }
    if (design.lightRadius > 0) addLight(picture, {0, 0}, design.lightRadius);
    if (design.crookedness > 0) {
        // The limits mirror each other, so the painting, with 9, may lean to either side by up to
        // 9 degrees.
        auto& tilt = picture.add<OnEnableRandRotEulZ>();
        tilt.Angle1 = -design.crookedness;
        tilt.Angle2 = design.crookedness;
    }

    auto& breakable = picture.add<WnetrzeOzdobaRozwalalne>();
    breakable.boxes = block.Boxes;
    breakable.EfektyNaR = {addEffect(picture, design.breaking)};
    // Comes after the child "Part" has been made, since the clips address it by that name.
    return picture.add<Animator>(design.motion());
}

// `design` is captured by reference, which holds because the rows live in a static table for the
// whole run of the program.
Ref<Node> decoration(const Decoration& design) {
    return makeTemplate(std::string("Decor ") + design.name, [&](Node& root) {
        addPicture(addBackWall(root, design.size), design);
        auto& knock = root.add<OnEnablePlaySound>();
        knock.Sound = sound(Sfx::Furnish);
        knock.Zrodlo = 1;
        knock.Volume = 0.5f;
    });
}

Ref<Node> bareWall() {
    return makeTemplate("Decor bare wall", [](Node& root) { addBackWall(root, Size::OneCell); });
}

Ref<Node> door() {
    return makeTemplate("Door", [](Node& root) {
        Klocek& block = addBackWall(root, doorway.size);
        Animator& hinges = addPicture(block, doorway);
        // The sound component sits on the root while the event comes from the picture's animator,
        // so the two have to be bound by hand.
        auto& creak = root.add<PlaySoundFromAnim>();
        creak.AudioSound1 = sound(Sfx::Door);
        hinges.on("Creak", creak, &PlaySoundFromAnim::PlaySound1);

        auto& exit = root.add<SpamujOnOsadzonyKsiezniczke>();
        exit.KloceSkr = block;
        exit.ObiektToSpam = princess();
        exit.Anim = hinges;
        exit.EfektNaSpam = addEffect(root.addChild("Greeting", {0.1f, 0.2f}), Fx::Hearts);
        exit.EfektNaSpam->UzyjSwojejPozycji = true;
    });
}

// Does what the king and the princess share; the callers add what sets them apart. `Walker` refers
// to components on the node, so they can be changed even through a const one, and the returned
// copy still reaches the same ones.
Walker addRoyal(Node& root, const WalkerDesign& design, Sfx deathCry) {
    const Walker walker = addWalker(root, design);
    walker.tree.root = strollerTree(walker);
    walker.unit.AudioDeath = sound(deathCry);
    addLooks(root, walker.figure, design.figure);
    return walker;
}

}  // namespace

DekorowanieWnetrz& addFurnisher(Node& node) {
    auto& furnisher = node.add<DekorowanieWnetrz>();
    furnisher.Tlo2x2_Dorr = door();
    // `assign` replaces the list's contents, so it has to come before the loop that appends to it.
    // `bareWall()` is called once and its template entered five times; with the table's eight
    // one-cell designs, that makes 5 bare entries out of 13.
    furnisher.Tlo1x1.assign(bareWallShare, bareWall());
    for (const Decoration& design : decorations) {
        (design.size == Size::OneCell ? furnisher.Tlo1x1 : furnisher.Tlo2x2).push_back(decoration(design));
    }
    return furnisher;
}

Ref<Node> king() {
    return makeTemplate("King", [](Node& root) {
        // Gives no life here, unlike the princess with her 6: the walker's life component is
        // handed to `stats` along with the store item.
        const Walker walker =
            addRoyal(root, {.figure = Figure::King, .role = Role::Monarch, .walkSpeed = 0.35f}, Sfx::KingDeath);
        auto& stats = root.add<SetParamFromStoreItems>();
        stats.St = storeItem(ItemsName::Residents1);
        stats.LifeSkr = walker.life;
        root.add<King>().LifeSkr = walker.life;
        root.add<OnEnableAddKingFromGame>();
    });
}

// The door calls this for the template it spawns, so a change here also changes who comes in
// through a door.
Ref<Node> princess() {
    return makeTemplate("Princess", [](Node& root) {
        addRoyal(root, {.figure = Figure::Princess, .role = Role::Resident, .life = 6, .walkSpeed = 0.4f}, Sfx::Scream);
        auto& lodger = root.add<Ksiezniczka>();
        lodger.SoundNaJestemWKomnacie = sound(Sfx::Giggle);
        lodger.SoundNaJestemWKomKsiecio = sound(Sfx::Cheer);
        root.add<OnEnableAddKsiezniczkiFromGame>();
    });
}

}  // namespace oakhallow
