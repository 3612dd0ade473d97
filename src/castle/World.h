#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Box;
class Klocek;
class SpamerKlockow;
class SpriteRenderer;

/// One cell of the castle's grid.
class TileInfo : public Component {
public:
    Vec2 PozNaGridzie{0};             ///< Its key: the position of its centre.
    Ref<SpriteRenderer> ZespTlo;      ///< What the edge ripple lights up.
    Ref<class Box> Box;               ///< The box that holds it.
    bool zajety = false;              ///< A box holds it.
    bool WewnetrzneTlo = false;       ///< That box is an interior back wall.
    bool MaStycznoscZZiemia = false;  ///< Held cells connect it to the ground.
    bool RealGround = false;          ///< It is earth: the whole bottom row.
    int IdNaLiscie = 0;               ///< Its box's place in `World::BoxeLista` on taking the cell.
    Event<> OnZwolniony;              ///< It has been freed; the other flags still have their old values.
    bool ZaczepionaDrabina = false;   ///< A siege ladder hangs on it.
    bool NaKrawedzi = false;          ///< It lies on the grid's border.
    int GrupaDoSprawdzania = 0;       ///< The stamp of the last flood that took it in.
    bool BedzieDekorowany = false;    ///< It belongs to a furnished room.
    int X_NaLiscie = 0;               ///< Its column.
    int Y_NaLiscie = 0;               ///< Its row, from the bottom.

    /// Held by a box that is not a back wall.
    bool isWall() const { return zajety && !WewnetrzneTlo; }

    /// Lets a box take the cell, which the caller has found free.
    void Zajmij(Ref<class Box> box, Vec2 PozNaGrid);
    /// Frees the cell; `box` is the one that leaves, or none.
    void Zwolnij(Ref<class Box> box);
};

/// Rounds one coordinate to the nearest half unit; a tie goes to the whole unit.
float roundToCell(float value);
/// The key of the cell under a position, whether the grid has that cell or not.
Vec2 gridKey(Vec2 position);

/// From a cell to its neighbours: up, down, left and right.
inline constexpr std::array<Vec2, 4> neighbourDirections{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

struct GridKeyHash {
    std::size_t operator()(Vec2 key) const { return std::hash<float>{}(key.x * 4096 + key.y); }
};

/// The castle's site: its grid of cells (World.cpp), and what happens when a box breaks (WorldCollapse.cpp).
class World : public Component {
public:
    static inline Ref<World> instance;

    std::unordered_map<Vec2, Ref<TileInfo>, GridKeyHash> grid;  ///< Every cell by its key.
    std::vector<std::vector<Ref<TileInfo>>> gridList;           ///< The same by row, from the bottom, and column.
    std::vector<Ref<Box>> BoxeLista;                            ///< The boxes that hold a cell, oldest first.
    Ref<Node> StartPoz;                                         ///< The centre of the bottom-left cell.
    Ref<Node> EndPoz;                                           ///< The top-right bound; not itself a cell.
    Ref<Node> PrefabCell;
    float CelSize = 0.5f;
    Ref<SpamerKlockow> SpamerKlockowTrans;  ///< The block spawner, which narrow screens move up.
    float WidhX = 0;                        ///< Columns.
    float HeightY = 0;                      ///< Rows.
    bool ObsuwajCeglyWDolGlobal = true;     ///< The column above a broken box slides down.
    int ObsuwanieWDolF = 0;                 ///< Column slides under way.
    int IdGrupt = 0;                        ///< The number of the last loose group.

    /// The key of the cell under a position and whether there is one; (1000, 0) when there is not.
    void GetKeyByPoz(Vec2 Poz, Vec2& PozNaGridzie, bool& CzyWGridze) const;
    /// The cell under a position, or none.
    Ref<TileInfo> cellAt(Vec2 position) const;
    /// The cell in that column and row, or none.
    Ref<TileInfo> cellAtIndex(int column, int row) const;
    /// Frees every cell and ends whatever was going on in the grid.
    void ResetGrid();

    /// Removes the box under `Poz` and, if asked, slides the column above it down. Start it on this component.
    Routine RozwalBox(Vec2 Poz, bool ObsuwajCeglyWDol);
    /// Takes a box out of its cell and destroys it; nothing slides.
    void UsunBoxInCeil(Vec2 PozNaGrid, Ref<Box> box);
    /// Releases the arrows stuck in a box and destroys it.
    static void UsuwamBoxa(Box& box);
    /// Turns the boxes into one falling body, and empties the list.
    void StworzGrupeRig(std::vector<Ref<Box>>& NewGrupaT);
    /// Settles the castle: whatever has no path to the ground breaks away.
    void NaKoniecObsuwania();
    /// Settles it twice.
    void NaKoniecObsuwaniaTest();

private:
    void onCreate() override;
    /// Makes the site taller on narrow screens.
    void UstalamWielkoscSwiataWzgledemProporcjiEkranu();
    void CreateGrid();
    TileInfo& createCell(int column, int row);

    /// Frees the cell that a box leaves.
    void ZwolnijCeilPoRozwaleniu(Vec2 PozNaGrid, Ref<Box> box);
    /// Slides the column above an emptied cell, box after box.
    Routine ObsunToCoNadRozwalonym(Vec2 PozNaGrid);
    /// Slides one box a cell down; it goes on by itself until it lands.
    void MoveWDol(Vec2 PozNaGrid);
    void crushUnitAt(Vec2 key, bool harmless);
    /// A box has come to the end of one slide.
    void NaKoniecPrzesuwaniea(Box& box);
    /// Slides the block of a whole-moving box until it rests or breaks.
    Routine MoveWDolCalyKlocek(Ref<Box> box);
    bool clearWayDown(Klocek& block);
    void lowerByOneCell(Klocek& block);
    void crushBox(Box& box);
    /// A whole-moving block has come to the end of one slide.
    void NaKoniecPrzesuwanieaKlocka(Klocek& block);

    /// Works out which boxes have a path to the ground.
    void CheckIfIsGrouded();
    void ResetIsItGrouded();
    /// Spreads groundedness from a cell to the held cells connected with it.
    void ZarazSasiadowZeSaTezGrouded(int X, int Y);
    /// Lists the boxes that have none.
    void ListaBoxowKtoreNieDotZiemiSet();
    /// Turns those into loose groups.
    void GrupujTeKtoreNieDotykajaZiemi();
    /// Makes one group, starting from the last listed box.
    void NadajGrupeSasiadom();
    /// Gathers the ungrounded boxes connected with a cell.
    void CheckNeiberhotsGoup(int YY, int XX, int idGrupa);

    std::vector<Ref<Box>> ListaBoxkowKtoreNieDotZiemi;  ///< Boxes without a path to the ground.
    std::vector<Ref<Box>> NewGrupa;                     ///< The loose group being gathered.
};

}  // namespace oakhallow
