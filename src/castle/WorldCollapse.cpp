// What follows the breaking of a box: its removal, the slide of what stood on it, and the settling of the castle.

#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/RemovalAddOns.h"
#include "castle/World.h"
#include "combat/ArrowKont.h"
#include "combat/Rycerz.h"
#include "flow/GameMenager.h"
#include "platform/physics/Physics.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

// Shared by the slide tweens and the waits between steps, so a change keeps both in time.
constexpr float slideSeconds = 0.2f;
constexpr int mostSlidingBoxes = 20;
constexpr int mostLooseGroups = 100;

/// Counts a column slide as under way for as long as its routine lives, however that ends.
class SlideUnderWay {
public:
    explicit SlideUnderWay(World& world) : world_(world) { ++world.ObsuwanieWDolF; }
    ~SlideUnderWay() {
        // ResetGrid may have set the count to 0 while this object was alive, so the result is kept
        // from going negative. The world itself may be gone too.
        if (world_) world_->ObsuwanieWDolF = std::max(world_->ObsuwanieWDolF - 1, 0);
    }
    // A copy would lower the count a second time.
    SlideUnderWay(const SlideUnderWay&) = delete;
    SlideUnderWay& operator=(const SlideUnderWay&) = delete;

private:
    Ref<World> world_;
};

std::vector<Ref<Box>> placedBoxesOf(const Klocek& block) {
    std::vector<Ref<Box>> boxes = block.livingBoxes();
    // A box without a cell still has its old MyPozNaGrid, which may by now belong to another box.
    std::erase_if(boxes, [](const Ref<Box>& box) { return !box->myTileInfo; });
    return boxes;
}

// Earth counts as closed even when no box holds it, so single boxes never slide into the bottom
// row.
bool isOpen(const Ref<TileInfo>& cell) { return cell && !cell->zajety && !cell->RealGround; }

void crushUnder(const Box& box) {
    if (!box.WnetrzeTlo) helper().WykrywanieRzeczyDoZabiciaPodKlockiem(box.MyPozNaGrid);
}

}  // namespace

Routine World::RozwalBox(Vec2 Poz, bool ObsuwajCeglyWDol) {
    const Ref<TileInfo> cell = cellAt(Poz);
    if (!cell || !cell->Box) co_return;
    // The key and the flag are read before the removal, which destroys the box and empties the
    // cell. Breaking part of a whole-moving block starts no column slide, and so no settling from
    // here.
    const Vec2 key = cell->PozNaGridzie;
    const bool movesWhole = cell->Box->PrzesuwajWszystkieRazemZKlockiem;
    UsunBoxInCeil(key, cell->Box);
    if (!movesWhole && ObsuwajCeglyWDol) co_await ObsunToCoNadRozwalonym(key);
}

void World::UsunBoxInCeil(Vec2 PozNaGrid, Ref<Box> box) {
    const Ref<TileInfo> cell = cellAt(PozNaGrid);
    // The position must lie in the grid, because the cell is used without a check.
    if (cell->zajety) {
        removeFirst(BoxeLista, box);
        // Raised while the box is still alive and in its cell, so listeners can look at both.
        box->NaUsuniecieKlocka.raise();
        if (cell->Box) UsuwamBoxa(*cell->Box);
    }
    ZwolnijCeilPoRozwaleniu(PozNaGrid, box);
}

void World::UsuwamBoxa(Box& box) {
    if (const Ref<ArrowKont> arrows = box.node().get<ArrowKont>()) arrows->Usun();
    box.slide.kill();
    box.node().setActive(false);  // It lingers until the frame's end, and nothing may meet it meanwhile.
    destroy(box.node());
}

void World::ZwolnijCeilPoRozwaleniu(Vec2 PozNaGrid, Ref<Box> box) { cellAt(PozNaGrid)->Zwolnij(box); }

Routine World::ObsunToCoNadRozwalonym(Vec2 PozNaGrid) {
    {
        // The inner scope ends this count before the test below. Counted there, this slide would
        // keep the number above 0 and the castle would not settle. With several slides under way,
        // the last to finish settles it.
        const SlideUnderWay counted(*this);
        // Climbs from the gap. With the gap at y = 2, the box at 2.5 moves to 2, and then the one
        // at 3 finds 2.5 free. The first empty cell ends the climb.
        for (int height = 1; height <= mostSlidingBoxes; ++height) {
            const Ref<TileInfo> cell = cellAt(PozNaGrid + Vec2{0, CelSize * static_cast<float>(height)});
            if (!cell || !cell->Box) break;
            if (cell->Box->PrzesuwajWszystkieRazemZKlockiem) {
                // Held separately, because the cell loses its box as soon as the block moves.
                const Ref<Box> box = cell->Box;
                co_await MoveWDolCalyKlocek(box);
                co_await seconds(slideSeconds);
                break;
            }
            MoveWDol(cell->PozNaGridzie);
            co_await seconds(slideSeconds);
        }
    }
    if (ObsuwanieWDolF <= 0) NaKoniecObsuwania();
}

void World::MoveWDol(Vec2 PozNaGrid) {
    const Ref<TileInfo> from = cellAt(PozNaGrid);
    const Ref<TileInfo> to = cellAt(PozNaGrid - Vec2{0, CelSize});
    if (!isOpen(to)) return;
    crushUnitAt(to->PozNaGridzie, from->WewnetrzneTlo);

    const Ref<Box> box = from->Box;
    if (box) box->PrzesuwajaMnie();
    if (!box || box->myTileInfo != from || to->zajety) return;  // A listener has changed the castle.
    box->slide.kill();
    // On landing the box starts another slide if the cell below is open, so it falls through a
    // deep gap one cell at a time.
    box->slide = tweenPosition(box->node(), to->PozNaGridzie, slideSeconds).onComplete(this, [this, box] {
        NaKoniecPrzesuwaniea(*box);
        if (box->myTileInfo && isOpen(cellAt(box->MyPozNaGrid - Vec2{0, CelSize}))) MoveWDol(box->MyPozNaGrid);
    });
    // The cells change hands when the tween starts, so the grid runs ahead of the picture and the
    // next box can follow. Release must come before taking, since Zwolnij clears the box's link to
    // its cell and would wipe out the new one. The box also moves to the end of BoxeLista.
    ZwolnijCeilPoRozwaleniu(PozNaGrid, box);
    to->Zajmij(box, to->PozNaGridzie);
}

void World::crushUnitAt(Vec2 key, bool harmless) {
    constexpr float probeRadius = 0.2f;
    constexpr std::size_t mostFound = 10;
    const std::vector<Ref<Collider>> found = Physics::overlapCircle(key, probeRadius, Mask::Crushable, mostFound);
    logInfo("CzyJestPostac {}", found.size());
    if (found.empty() || harmless) return;
    logInfo("Zgniotlem wroga");
    // Of the colliders found, only the first is tried, so one slide hurts at most one unit.
    if (const Ref<Rycerz> unit = found.front()->node().get<Rycerz>()) {
        unit->TakeDamage(node(), {0, 0}, crushingDamage, {0, 0}, DamageKind::Ciche);
    }
}

void World::NaKoniecPrzesuwaniea(Box& box) {
    box.SkonczyliPrzesuwac();
    crushUnder(box);
}

Routine World::MoveWDolCalyKlocek(Ref<Box> box) {
    const Ref<Klocek> block = box->MojKlocek;
    // Checked again for each cell, since the box may have been lost during the wait. The call to
    // clearWayDown comes last because it can itself crush boxes.
    while (box && box->myTileInfo && clearWayDown(*block)) {
        lowerByOneCell(*block);
        co_await seconds(slideSeconds);
    }
}

/// Whether the block can move a cell down. On the way it crushes a lone support, or breaks on the ground.
bool World::clearWayDown(Klocek& block) {
    const std::vector<Ref<Box>> boxes = placedBoxesOf(block);
    std::vector<Ref<Box>> supports;
    bool onOtherWholeBlock = false;
    for (const Ref<Box>& box : boxes) {
        const Ref<TileInfo> below = cellAt(box->MyPozNaGrid - Vec2{0, CelSize});
        if (!below) return false;
        if (below->RealGround) {
            // A single box above earth is enough to break the whole block.
            for (const Ref<Box>& doomed : boxes) crushBox(*doomed);
            return false;
        }
        // Boxes of the same block move along, so they are not supports.
        if (!below->Box || below->Box->MojKlocek == &block) continue;
        if (below->Box->PrzesuwajWszystkieRazemZKlockiem) {
            onOtherWholeBlock = true;
        } else {
            supports.push_back(below->Box);
        }
    }
    // Two boxes below hold the block, as does one other whole-moving block. A lone ordinary box is
    // crushed and the block moves into its place. Deciding after the loop avoids crushing a
    // support when the block turns out to rest.
    if (onOtherWholeBlock || supports.size() >= 2) return false;
    if (!supports.empty()) crushBox(*supports.front());
    return true;
}

void World::crushBox(Box& box) {
    // The effect needs the living box, so it comes before the removal.
    if (const Ref<Box_Life> life = box.node().get<Box_Life>()) life->EfektRozwalania();
    if (box.myTileInfo) UsunBoxInCeil(box.MyPozNaGrid, box);
}

void World::lowerByOneCell(Klocek& block) {
    const Vec2 down{0, -CelSize};
    const std::vector<Ref<Box>> boxes = placedBoxesOf(block);
    // Two passes, because a block's boxes can stand on each other. With boxes at 2 and 2.5, the
    // upper one would take cell 2 while the lower still held it, and the lower one's release would
    // then empty it. Zwolnij leaves MyPozNaGrid alone, so the second pass can still work out the
    // targets.
    for (const Ref<Box>& box : boxes) ZwolnijCeilPoRozwaleniu(box->MyPozNaGrid, box);
    for (const Ref<Box>& box : boxes) cellAt(box->MyPozNaGrid + down)->Zajmij(box, box->MyPozNaGrid + down);

    // The target is counted from the block's grid position and not from where its node is, so a
    // tween cut short does not shift later steps off the grid.
    block.PozNaGridzie += down;
    block.TweenForMovingKlocek.kill();
    block.TweenForMovingKlocek =
        tweenPosition(block.node(), block.PozNaGridzie, slideSeconds).onComplete(this, [this, &block] {
            NaKoniecPrzesuwanieaKlocka(block);
        });
}

void World::NaKoniecPrzesuwanieaKlocka(Klocek& block) {
    for (const Ref<Box>& box : placedBoxesOf(block)) crushUnder(*box);
}

void World::NaKoniecObsuwania() {
    // The order matters: the list is built from the grounded marks, and the groups from the list.
    // Listeners of the event then meet a castle without the loose boxes just grouped.
    CheckIfIsGrouded();
    ListaBoxowKtoreNieDotZiemiSet();
    GrupujTeKtoreNieDotykajaZiemi();
    Actions::KlocekOsadzonyAction.raise();
    // Loops over a copy, since crushing may change BoxeLista.
    for (const Ref<Box>& box : std::vector(BoxeLista)) crushUnder(*box);
}

void World::NaKoniecObsuwaniaTest() {
    NaKoniecObsuwania();
    NaKoniecObsuwania();
}

void World::CheckIfIsGrouded() {
    ResetIsItGrouded();
    for (const Ref<TileInfo>& ground : gridList.front()) {
        // Bottom cells are the starting points whether or not a box holds them.
        ground->MaStycznoscZZiemia = true;
        ZarazSasiadowZeSaTezGrouded(ground->X_NaLiscie, ground->Y_NaLiscie);
    }
}

void World::ResetIsItGrouded() {
    for (const Ref<Box>& box : BoxeLista) {
        box->SetAsNoneGrouded();
        // Listed boxes must have a cell. Cells without a box need no reset here, because Zwolnij
        // clears the mark.
        box->myTileInfo->MaStycznoscZZiemia = false;
    }
}

void World::ZarazSasiadowZeSaTezGrouded(int X, int Y) {
    for (const Ref<TileInfo>& cell :
         {cellAtIndex(X, Y - 1), cellAtIndex(X, Y + 1), cellAtIndex(X + 1, Y), cellAtIndex(X - 1, Y)}) {
        if (!cell || !cell->zajety || cell->MaStycznoscZZiemia) continue;
        cell->Box->SetAsGrouded();
        // Marked before going on, so that loops of cells do not recurse forever. Cells touching
        // only at a corner are not connected.
        cell->MaStycznoscZZiemia = true;
        ZarazSasiadowZeSaTezGrouded(cell->X_NaLiscie, cell->Y_NaLiscie);
    }
}

void World::ListaBoxowKtoreNieDotZiemiSet() {
    ListaBoxkowKtoreNieDotZiemi = BoxeLista;
    std::erase_if(ListaBoxkowKtoreNieDotZiemi, [](const Ref<Box>& box) { return box->IsGrouded; });
}

void World::GrupujTeKtoreNieDotykajaZiemi() {
    // The gathering starts from these indices, which may be out of date after slides.
    for (const Ref<Box>& box : BoxeLista) {
        box->X_NaLiscie = box->myTileInfo->X_NaLiscie;
        box->Y_NaLiscie = box->myTileInfo->Y_NaLiscie;
    }
    // Clears earlier group numbers; new ones count up from 1 and cannot match -1.
    for (const Ref<Box>& box : ListaBoxkowKtoreNieDotZiemi) box->GroupId = -1;
    // The limit ends the loop after 100 groups; boxes left over stay in the castle until it
    // settles again.
    for (int i = 0; i < mostLooseGroups && !ListaBoxkowKtoreNieDotZiemi.empty(); ++i) NadajGrupeSasiadom();
}

void World::NadajGrupeSasiadom() {
    const Ref<Box> last = ListaBoxkowKtoreNieDotZiemi.back();
    CheckNeiberhotsGoup(last->Y_NaLiscie, last->X_NaLiscie, ++IdGrupt);
    // Normally the gathering has removed it already. Doing it here makes the list shrink even if
    // the gathering stopped at once.
    removeFirst(ListaBoxkowKtoreNieDotZiemi, last);
    StworzGrupeRig(NewGrupa);
}

void World::CheckNeiberhotsGoup(int YY, int XX, int idGrupa) {
    const Ref<TileInfo> cell = cellAtIndex(XX, YY);
    // The group number marks boxes already gathered and stops the recursion from turning back;
    // grounded boxes and empty cells bound the group.
    if (!cell || !cell->Box || cell->Box->GroupId == idGrupa || cell->Box->IsGrouded) return;
    cell->Box->SetGrupa(idGrupa);
    NewGrupa.push_back(cell->Box);
    removeFirst(ListaBoxkowKtoreNieDotZiemi, cell->Box);
    CheckNeiberhotsGoup(YY + 1, XX, idGrupa);
    CheckNeiberhotsGoup(YY - 1, XX, idGrupa);
    CheckNeiberhotsGoup(YY, XX + 1, idGrupa);
    CheckNeiberhotsGoup(YY, XX - 1, idGrupa);
}

void World::StworzGrupeRig(std::vector<Ref<Box>>& NewGrupaT) {
    constexpr float rubbleFriction = 0.9f;
    constexpr Vec2 kick{0, 1};
    // Empties the caller's list at once, so the next group starts clean while this one works on
    // its own copy.
    const std::vector<Ref<Box>> boxes = std::exchange(NewGrupaT, {});
    if (boxes.empty()) return;

    Node& group = GameMenager::instance->Smietnik->addChild(fmt::format("Grupa {}", IdGrupt));
    // Placed on the first box before the others are attached, so the impulse below acts at that
    // box. That is often off the group's centre and can set it spinning.
    group.setPosition(boxes.front()->node().position());
    for (const Ref<Box>& box : boxes) {
        // Frees the cell and takes the box out of BoxeLista, so later settlings pass it over.
        if (box->myTileInfo) box->myTileInfo->Zwolnij(box);
        box->slide.kill();
        box->node().setParent(group);
        box->node().add<RozwWhenTouchGround>();
        box->node().setLayer(Layer::Loose);
        box->StajeSieRigiemIOdczepiaSieOdZamku.raise();
        box->PrzesuwajaKlocek.raise();
    }
    Body& body = group.add<Body>();
    body.friction = rubbleFriction;
    body.addImpulseAt(kick, group.position());
}

}  // namespace oakhallow
