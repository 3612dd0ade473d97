/*
 * Furnishes a closed room in the background, largest pieces first. DekorujWnetrz starts a routine
 * that announces the room, drops its occupied cells and then makes three passes over the rest:
 * doors, large decorations, and single-cell decor for what is left. SpamKlocka places the pieces
 * for all three and enters them in one shared room record. Because a new piece does not mark its
 * cells as occupied at once, settling_ remembers it, and isFree consults both.
 */
#include "inhabitants/DekorowanieWnetrz.h"

#include "audio/Vibrator.h"
#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/World.h"
#include "flow/GameMenager.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

constexpr float pauseAfterLargeDecor = 0.1f;

// The offsets count cells, so (1, -1) with a CelSize of 2 looks 2 to the right and 2 down. The
// result may be null, which callers have to check.
Ref<TileInfo> neighbour(const TileInfo& cell, float right, float up) {
    return World::instance->cellAt(cell.PozNaGridzie + Vec2{right, up} * World::instance->CelSize);
}

bool hasFloorForDoor(const TileInfo& corner) {
    const Ref<TileInfo> left = neighbour(corner, 0, -1);
    const Ref<TileInfo> right = neighbour(corner, 1, -1);
    // Both cells under the door must be of the same kind, two walls or two of real ground. One of
    // each is refused, as is a missing cell.
    return left && right && ((left->isWall() && right->isWall()) || (left->RealGround && right->RealGround));
}

}  // namespace

void KlocekDerkor::onCreate() { KlocekSkr = node().get<Klocek>(); }

void DekorowanieWnetrz::onEnable() {
    // A win or a loss also stops play, just before the state leaves `Game`; only the teardown ends the furnishing.
    listen(Actions::GameIsFinishStopGameplay, [this] {
        const GameState state = GameMenager::instance->MyGameState();
        if (state != GameState::Game && state != GameState::Win_WaveCleard) stopRoutines();
    });
}

void DekorowanieWnetrz::DekorujWnetrz(const Cells& listaObiektow) { start(DekorujWnetrzEE(listaObiektow)); }

Routine DekorowanieWnetrz::DekorujWnetrzEE(Cells cells) {
    JakiRodzajKomnaty = RodzajWnetrza::Rodzaj::Default;
    // Must come before the occupied cells are erased, so that listeners receive the whole room.
    WysylamSygnalDoObiektowCzekajacychNaAktywacje(cells);
    const Room room = std::make_shared<InfoJakiPokoj>();
    std::erase_if(cells, [](const Ref<TileInfo>& cell) { return cell->zajety; });
    logInfo("Rozpoczunam dekoracje wnetrz");

    // In a free room four cells wide and two high, with floor below, a four-cell door goes on
    // column 0. Column 1 is then covered, so the next goes on column 2. The upper row fails
    // because the cells above it are not in the room.
    for (const Ref<TileInfo>& cell : cells) {
        if (!IsCellPartOf2x2Block_AndHaveGroundForDorrs(cell, cells, room)) continue;
        co_await seconds(pauseAfterLargeDecor);
    }
    for (const Ref<TileInfo>& cell : cells) {
        if (!IsCellPartOf2x2Block(cell, cells, room)) continue;
        co_await seconds(pauseAfterLargeDecor);
    }
    // Runs last, since single pieces placed earlier would break up the squares that the large ones
    // need.
    for (const Ref<TileInfo>& cell : cells) {
        if (isFree(*cell) && !Tlo1x1.empty()) SpamKlocka(Random::pick(Tlo1x1), cell->PozNaGridzie, room);
    }
}

void DekorowanieWnetrz::WysylamSygnalDoObiektowCzekajacychNaAktywacje(const Cells& cells) {
    std::vector<Vec2> keys;
    for (const Ref<TileInfo>& cell : cells) keys.push_back(cell->PozNaGridzie);
    const int number = ++helper().GrupyPokoi;
    Actions::NaZamkniecieListaClosedShape.raise(keys, number);
}

bool DekorowanieWnetrz::IsCellPartOf2x2Block_AndHaveGroundForDorrs(Ref<TileInfo> cell, const Cells& ClosedShape,
                                                                   const Room& infoJakiPokojT) {
    if (!hasSquareOfFreeCells(*cell, ClosedShape) || !hasFloorForDoor(*cell)) return false;
    SpamKlocka(Tlo2x2_Dorr, cell->PozNaGridzie, infoJakiPokojT);
    return true;
}

bool DekorowanieWnetrz::IsCellPartOf2x2Block(Ref<TileInfo> cell, const Cells& ClosedShape, const Room& infoJakiPokojT) {
    // The emptiness test comes first because Random::pick needs something to pick from.
    if (Tlo2x2.empty() || !hasSquareOfFreeCells(*cell, ClosedShape)) return false;
    SpamKlocka(Random::pick(Tlo2x2), cell->PozNaGridzie, infoJakiPokojT);
    return true;
}

void DekorowanieWnetrz::SpamKlocka(Ref<Node> decor, Vec2 Poz, const Room& infoJakiPokojT) {
    const auto piece = instantiate(decor, Poz, 0, GameMenager::instance->Smietnik)->get<KlocekDerkor>();
    piece->InfoJakiPokojData = infoJakiPokojT;
    infoJakiPokojT->KlocekDerkors.push_back(piece);
    // This total only grows; Ksiezniczka reads it as her rent.
    infoJakiPokojT->boxCount += countOf(piece->KlocekSkr->Boxes);

    // Settled or destroyed blocks are dropped at each spawn, which keeps the list short.
    std::erase_if(settling_, [](const Ref<Klocek>& block) { return !block || block->JuzJestemOsadzony; });
    settling_.push_back(piece->KlocekSkr);
    Vibrator::Vibrate(HapticPreset::LightImpact);
}

bool DekorowanieWnetrz::isFree(const TileInfo& cell) const {
    const auto isOverCell = [&](const Ref<Box>& box) {
        // The box position is turned into a grid key first, so that it can be compared exactly
        // with the cell's own.
        return box && gridKey(box->node().position()) == cell.PozNaGridzie;
    };
    return !cell.zajety && std::ranges::none_of(settling_, [&](const Ref<Klocek>& block) {
        return block && !block->JuzJestemOsadzony && std::ranges::any_of(block->Boxes, isOverCell);
    });
}

bool DekorowanieWnetrz::hasSquareOfFreeCells(const TileInfo& corner, const Cells& room) const {
    const Ref<TileInfo> others[] = {neighbour(corner, 1, 0), neighbour(corner, 0, 1), neighbour(corner, 1, 1)};
    return isFree(corner) && std::ranges::all_of(others, [&](const Ref<TileInfo>& cell) {
               // A free cell outside the room is refused too, so a large piece cannot reach beyond
               // the closed shape.
               return cell && contains(room, cell) && isFree(*cell);
           });
}

}  // namespace oakhallow
