/*
 * Builds the grid of cells and keeps cells and boxes linked to each other. Each cell is stored
 * twice, by position for lookups from the scene and by row and column for walks between
 * neighbours. Zajmij and Zwolnij change a cell, its box's link back and BoxeLista together, so a
 * box changes cells by a release followed by a taking. ResetGrid empties the cells but keeps them
 * in place.
 */
#include "castle/World.h"

#include "castle/Box.h"
#include "castle/FloodSkrypt.h"
#include "castle/Klocek.h"
#include "castle/SpamerKlockow.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/MyFunction.h"

namespace oakhallow {

// For example, 1.3 becomes 2.6, then 3, then 1.5. Lookups therefore find just those cells whose
// keys lie on half units, which StartPoz and CelSize must ensure.
float roundToCell(float value) { return static_cast<float>(roundToInt(value * 2)) / 2; }

Vec2 gridKey(Vec2 position) { return {roundToCell(position.x), roundToCell(position.y)}; }

void TileInfo::Zajmij(Ref<class Box> box, Vec2 PozNaGrid) {
    if (!box) {
        logError("box zajety a nie ma Boxa");
        return;
    }
    Box = box;
    zajety = true;
    WewnetrzneTlo = box->WnetrzeTlo;
    box->MyPozNaGrid = PozNaGrid;
    box->myTileInfo = this;
    World::instance->BoxeLista.push_back(box);
    // Not updated when an earlier box leaves the list, so it is no index to rely on later.
    IdNaLiscie = countOf(World::instance->BoxeLista) - 1;
    box->node().name = fmt::format("Box{}", IdNaLiscie);
}

void TileInfo::Zwolnij(Ref<class Box> box) {
    if (Box) Box->myTileInfo = {};
    zajety = false;
    removeFirst(World::instance->BoxeLista, box);
    Box = {};
    OnZwolniony.raise();
    ZaczepionaDrabina = WewnetrzneTlo = MaStycznoscZZiemia = BedzieDekorowany = false;
}

void World::onCreate() {
    instance = this;
    // Has to come before CreateGrid, which measures the grid from EndPoz.
    UstalamWielkoscSwiataWzgledemProporcjiEkranu();
    CreateGrid();
}

void World::UstalamWielkoscSwiataWzgledemProporcjiEkranu() {
    constexpr float narrowAspect = 1.6f;
    constexpr float raisedTop = 7;
    constexpr float raisedSpawn = 8.5f;
    // A 16:9 screen, about 1.78, keeps its layout; a 4:3 one, about 1.33, gets the raised top and
    // spawn point.
    if (screenSize().x / screenSize().y >= narrowAspect) return;
    EndPoz->setLocalPosition({EndPoz->localPosition().x, raisedTop});
    Node& spawnPoint = *SpamerKlockowTrans->PozToSpam;
    spawnPoint.setLocalPosition({spawnPoint.localPosition().x, raisedSpawn});
}

void World::CreateGrid() {
    helper().BoxesGround.clear();
    const Vec2 cells = (EndPoz->position() - StartPoz->position()) / CelSize;
    WidhX = cells.x;
    HeightY = cells.y;
    for (int row = 0; static_cast<float>(row) < HeightY; ++row) {
        gridList.emplace_back();
        for (int column = 0; static_cast<float>(column) < WidhX; ++column) {
            gridList.back().emplace_back(createCell(column, row));
        }
    }
}

TileInfo& World::createCell(int column, int row) {
    const Vec2 index(column, row);
    const Vec2 key = StartPoz->position() + index * CelSize;
    Node& cellNode = *instantiate(PrefabCell, key, 0, node());
    cellNode.name = fmt::format("({:.2f}, {:.2f})", key.x, key.y);

    TileInfo& cell = *cellNode.get<TileInfo>();
    cell.PozNaGridzie = key;
    cell.X_NaLiscie = column;
    cell.Y_NaLiscie = row;
    cell.RealGround = row == 0;
    // The comparison is exact, so the top and right borders are recognised only if the site spans
    // a whole number of cells.
    cell.NaKrawedzi = row == 0 || column == 0 || index.y == HeightY - 1 || index.x == WidhX - 1;
    grid[key] = cell;
    if (cell.NaKrawedzi) {
        helper().BoxesGround.emplace_back(cellNode);
        if (const Ref<SpriteRenderer> look = cellNode.get<SpriteRenderer>()) {
            look->look.tint = cell.RealGround ? Color::black() : Color{1, 0, 0, 1};
        }
    }
    return cell;
}

Ref<TileInfo> World::cellAt(Vec2 position) const {
    const auto found = grid.find(gridKey(position));
    return found == grid.end() ? Ref<TileInfo>{} : found->second;
}

Ref<TileInfo> World::cellAtIndex(int column, int row) const {
    // Out-of-range indices give none, so neighbour walks can step over the border without checks
    // of their own.
    if (row < 0 || row >= countOf(gridList)) return {};
    const std::vector<Ref<TileInfo>>& cells = gridList[static_cast<std::size_t>(row)];
    return column >= 0 && column < countOf(cells) ? cells[static_cast<std::size_t>(column)] : Ref<TileInfo>{};
}

void World::GetKeyByPoz(Vec2 Poz, Vec2& PozNaGridzie, bool& CzyWGridze) const {
    constexpr Vec2 nowhere{1000, 0};
    const Ref<TileInfo> cell = cellAt(Poz);
    CzyWGridze = static_cast<bool>(cell);
    PozNaGridzie = cell ? cell->PozNaGridzie : nowhere;
}

void World::ResetGrid() {
    stopRoutines();
    ObsuwanieWDolF = 0;
    for (const Ref<Box>& box : BoxeLista) {
        if (!box) continue;
        // A slide left running would call its completion on a box whose cell has been freed.
        box->slide.kill();
        if (box->MojKlocek) box->MojKlocek->TweenForMovingKlocek.kill();
    }
    if (FloodSkrypt::instance) FloodSkrypt::instance->forgetLevel();

    BoxeLista.clear();
    for (const auto& row : gridList) {
        // Passes no box, since the list is already empty. Free cells are included, so OnZwolniony
        // is raised on them as well.
        for (const Ref<TileInfo>& cell : row) cell->Zwolnij({});
    }
}

}  // namespace oakhallow
