/*
 * Hangs ornaments on a box as child nodes and adds the components that show, move or remove them
 * in play. The functions run while a block is being built, and those for the pennant and the
 * banner need the box's MojKlocek to be set already.
 */
#include "content/castle/Trim.h"

#include "castle/PlacingAddOns.h"
#include "castle/RemovalAddOns.h"
#include "castle/RotationAddOns.h"
#include "content/castle/Blocks.h"
#include "inhabitants/ObjectHooks.h"
#include "platform/render/SpriteRenderer.h"

namespace oakhallow {

namespace {

// Drawing orders within the default sorting layer. The turn arrow goes one above onBoxes, over the
// other ornaments.
constexpr int behindBoxes = -1;
constexpr int onBoxes = 4;

// The name serves twice, so renaming a node also changes which picture is loaded.
Node& addOrnament(Node& parent, const std::string& name, int order, Vec2 position = {0, 0}) {
    return addSprite(parent.addChild(name, position), "castle/" + name, SortingLayer::Default, order).node();
}

/// Keeps the ornament out of icons, which run no components.
void showOnlyInPlay(Box& box, Node& ornament) {
    ornament.setActive(false);
    box.node().add<OnEnableWlacz>().DoWlaczenia = {ornament};
}

}  // namespace

void addTurnArrow(Box& pivot) {
    Node& arrow = addOrnament(pivot.node(), "turn-arrow", onBoxes + 1);
    arrow.add<OnRotacjaObracaj>();
    showOnlyInPlay(pivot, arrow);
    pivot.node().add<OnOsadzonyWylacz>().ObiektyDoWylaczenia = {arrow};
}

void addPennant(Box& box) {
    constexpr float reach = 0.3f;  // Into the next cell, to notice when that is built over.
    // Clockwise from the top. At the sides the pennant leans 50 degrees outwards instead of lying
    // flat.
    const std::pair<Vec2, float> poses[] = {{{0, reach}, 0}, {{reach, 0}, -50}, {{0, -reach}, 180}, {{-reach, 0}, 50}};

    auto& mover = box.node().add<UstaiwajObiektNaObracanie>();
    mover.KlocekSkr = box.MojKlocek;
    for (const auto& [position, angle] : poses) {
        Node& anchor = uprightPart(box).addChild("Pennant anchor", position);
        anchor.setLocalRotation(angle);
        mover.Ustawienia.emplace_back(anchor);
    }
    // Shares its parent with the anchors, so their positions mean the same. Only the first pose's
    // position is applied, which is enough while its angle is 0.
    Node& pennant = addOrnament(uprightPart(box), "pennant", behindBoxes, poses[0].first);
    showOnlyInPlay(box, pennant);
    mover.ObiektDoUstawienia = pennant;

    Component& remover = pennant.add<UsunMnieJesliKtosOsadzilTu>();
    // Off until the block is placed; otherwise cells that it merely passes over could cost it the
    // pennant.
    remover.setEnabled(false);
    box.MojKlocek->OnKlocekOsadzony.bind([remover = Ref<Component>(remover)] { remover->setEnabled(true); });
}

void addBanner(Box& box) {
    Node& banner = addOrnament(uprightPart(box), "banner", behindBoxes, {0, -Site::cell});
    banner.setActive(false);
    // Needs no disabling, unlike the pennant's, because the banner itself is inactive until the
    // block is placed.
    banner.add<UsunMnieJesliKtosOsadzilTu>().JesliWewnetrzneTloToTezUsun = true;
    auto& hanger = box.node().add<OnOsadzonyWlaczJesliTamNicNieMa>();
    hanger.KlocekSkr = box.MojKlocek;
    hanger.ObiektyDoWylaczenia = {banner};
}

void addShield(Box& box) {
    Node& shield = addOrnament(uprightPart(box), "round-shield", onBoxes);
    shield.setLocalRotation(90);
    box.node().add<OdbijanieNaRotacje2>().OdbijajObietkNa = shield;
}

void addBunting(Box& box) {
    constexpr Vec2 eaves{0, -Site::cell / 2};
    auto& colours = box.node().add<NaRotacjeKlockaSwitchOnAndOff>();
    colours.Obiekt1DoWlaczenia = addOrnament(box.node(), "bunting-blue", onBoxes, eaves);
    colours.Obiekt2DoWlaczenia = addOrnament(box.node(), "bunting-green", onBoxes, eaves);
    // Both colours hang in the same spot, so one must start hidden; blue shows first.
    colours.Obiekt2DoWlaczenia->setActive(false);
}

}  // namespace oakhallow
