/*
 * Takes a block from its start to its place in the castle. `settleIn` prepares it over the first
 * frame, and `Osadz` then freezes its body, lets its boxes take their grid cells, and tells the
 * add-ons and the rest of the game. The methods work on `livingBoxes`, since destroyed boxes leave
 * gaps in `Boxes`. The order inside `Osadz` matters: its own event comes before the cells are
 * taken, the global action after.
 */
#include "castle/Klocek.h"

#include "audio/AudioEvent_.h"
#include "castle/Box.h"
#include "castle/FloodSkrypt.h"
#include "castle/Sterowanie.h"
#include "castle/World.h"
#include "effects/MySetColor.h"
#include "flow/GameMenager.h"
#include "platform/physics/Physics.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

/// The surface of a placed box.
constexpr PhysicsMaterial MatBoxAfterOsadzony{.friction = 0.4f};

}  // namespace

void flashOnLanding(const Box& box) {
    if (box.MySetColorSkr) box.MySetColorSkr->ChangeKolorOverlayTween(Color::hex(0xffeb04), 0.01f, 0.1f, 0.1f);
}

void Klocek::onCreate() {
    Rig = node().get<Body>();
    for (const Ref<Box>& box : livingBoxes()) box->MojKlocek = this;
}

void Klocek::onStart() { start(settleIn()); }

// Scenery places itself last, when it has been snapped and measured.
Routine Klocek::settleIn() {
    for (const Ref<Box>& box : livingBoxes()) box->WnetrzeTlo = JestemTlem;
    co_await nextFrame();
    if (RownajNaStart) WyrownajDoGrida();
    CheckKrawedzie();
    if (StartNaScenie) Osadz();
}

// Answers a copy, so callers can remove boxes while they loop over it. A box that is switched off
// itself counts as gone.
std::vector<Ref<Box>> Klocek::livingBoxes() const {
    std::vector<Ref<Box>> living = Boxes;
    std::erase_if(living, [](const Ref<Box>& box) { return !box || !box->node().activeSelf(); });
    return living;
}

float Klocek::RoundToNearestHalfSafer(float value) { return roundToCell(value); }

void Klocek::CheckKrawedzie() {
    // Starting from zero keeps all four extents from going negative. Boxes at x offsets of -1, 0
    // and 2 give 1 to the left and 2 to the right before rounding. The offsets are in world axes,
    // so a turn makes the measures stale.
    Vec2 lowest{0};
    Vec2 highest{0};
    for (const Ref<Box>& box : livingBoxes()) {
        const Vec2 offset = box->node().position() - node().position();
        lowest = glm::min(lowest, offset);
        highest = glm::max(highest, offset);
    }
    KrawedzieLeft = RoundToNearestHalfSafer(-lowest.x);
    KrawedzieBottom = RoundToNearestHalfSafer(-lowest.y);
    KrawedzieRight = RoundToNearestHalfSafer(highest.x);
    KrawedzieTop = RoundToNearestHalfSafer(highest.y);
}

void Klocek::WyrownajDoGrida() {
    const Ref<TileInfo> cell = World::instance->cellAt(node().position());
    // Off the grid the block stays where it is and `PozNaGridzie` keeps its last value.
    if (!cell) return;
    PozNaGridzie = cell->PozNaGridzie;
    node().setPosition(PozNaGridzie);
}

bool Klocek::CzyWszystkieMojeBoxySaNaGridzie() const {
    // A block with no living boxes answers true.
    return std::ranges::all_of(livingBoxes(), [](const Ref<Box>& box) {
        return static_cast<bool>(World::instance->cellAt(box->node().position()));
    });
}

void Klocek::KlocekZaczynaBycSterowany() { setLayer(LayerWhenSterowany); }

void Klocek::setLayer(int layer) {
    node().setLayer(layer);
    for (const Ref<Box>& box : livingBoxes()) box->node().setLayer(layer);
}

void Klocek::Osadz() {
    // Set before the event, so that listeners already see the block as placed.
    JuzJestemOsadzony = true;
    OnKlocekOsadzony.raise();
    if (UsunGdyOsadzony) {
        destroy(node());
        // Such a block scores no points, takes no cells and never raises `KlocekOsadzonyAction`.
        return;
    }

    setLayer(MyLayer);
    for (const Ref<Box>& box : livingBoxes()) {
        box->boxCollider2D->box(Vec2{Site::cell}).material = MatBoxAfterOsadzony;
        // Each box of a block that is not scenery is worth one point.
        if (!StartNaScenie) ++GameMenager::instance->DodatkowePunkty;
    }
    // The snap has to come before `takeCells`, which finds each cell from the box's position.
    WyrownajDoGrida();
    Rig->type = BodyType::Kinematic;
    // A kinematic body keeps moving at the velocity it has, so it must be zeroed.
    Rig->velocity = Vec2{0};
    takeCells();

    if (!StartNaScenie) {
        // The search starts from the cells that the boxes hold, so it has to follow `takeCells`.
        if (!NieSprawdzajCzyPoleZamkniete) SprawdzamCzyZamknalemPole();
        EfektNaOSadzenie();
    }
    // A back wall can start a search for rooms, but it is not announced to the listeners below.
    if (JestemTlem) return;
    Physics::syncTransforms();  // The listeners cast rays at the new shape of the castle.
    Actions::KlocekOsadzonyAction.raise();
}

void Klocek::takeCells() {
    World& world = *World::instance;
    for (const Ref<Box>& box : livingBoxes()) {
        const Ref<TileInfo> cell = world.cellAt(box->node().position());
        if (!cell) {
            World::UsuwamBoxa(*box);
        } else if (cell->Box != box) {
            // Another box in the cell is removed before this one moves in. A cell that already
            // holds this very box is left alone.
            if (cell->Box) world.UsunBoxInCeil(cell->PozNaGridzie, cell->Box);
            cell->Zajmij(box, cell->PozNaGridzie);
        }
    }
}

void Klocek::SprawdzamCzyZamknalemPole() const {
    const World& world = *World::instance;
    std::vector<Vec2> seeds;
    for (const Ref<Box>& box : livingBoxes()) {
        if (!box->myTileInfo) continue;
        for (const Vec2 way : neighbourDirections) {
            // With a `CelSize` of 1, a box at (3, 5) and the way (0, 1) give the seed (3, 6).
            // Seeds may repeat or fall on the block's own boxes; a flood that starts in a wall
            // ends at once with nothing.
            const Vec2 key = box->MyPozNaGrid + way * world.CelSize;
            if (world.cellAt(key)) seeds.push_back(key);
        }
    }
    FloodSkrypt::instance->SzukajZamknitejPrzestrzeni(seeds);
}

void Klocek::EfektNaOSadzenie() const {
    playEffect(EfektNaOSadzenieSkr, node().position());
    if (SoundOsadzony) SoundOsadzony->PlayInPoz(node().position(), 2, 1);
    for (const Ref<Box>& box : livingBoxes()) {
        helper().SpamSoftDym(box->node().position(), MyKolorDymStart);
        flashOnLanding(*box);
    }
}

void Klocek::RozwalJakoGrupeRig() {
    std::vector<Ref<Box>> boxes = livingBoxes();
    // Boxes that are loose already are left out of the new group.
    std::erase_if(boxes, [](const Ref<Box>& box) { return box->isLoose(); });
    World::instance->StworzGrupeRig(boxes);
}

void Klocek::ZniszczKlocek() {
    const Ref<Sterowanie> control = Sterowanie::instance;
    // A block that is placed already, or is not the one under control, is destroyed without asking
    // for the next.
    if (control && control->Target == this && !JuzJestemOsadzony) control->placeAndAskForNext();
    destroy(node());
}

}  // namespace oakhallow
