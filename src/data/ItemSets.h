#pragma once

#include <vector>

namespace oakhallow {

class StoreItem;

// Levels in this file are indexes: level 0 is stage 1.

/// So many blocks of one item.
struct ItemsDetails {
    StoreItem* ST = nullptr;
    int ile = 0;  ///< How many.
};

/// The item set of a level: the blocks that it starts with.
struct ZestawItemsow {
    std::vector<ItemsDetails> ListaZasobow;
};

/// A package of item sets that serves a range of levels.
struct PaczkaZasobow {
    int OdKtoregoLevelu = 0;                  ///< The first level served.
    int DoKtoregoLevelu = 0;                  ///< The first level no longer served.
    bool ZapetlajWNieskonczonosc = false;     ///< Serves every later level too, cycling through its sets.
    std::vector<ZestawItemsow> ListaZasobow;  ///< The sets.

    /// The position of the level's set, or -1 when the package does not serve the level.
    int setIndexFor(int level) const;
};

/// The library of packages: picks a level's set and works out the stage that unlocks each item.
class BibliotekaZasobow {
public:
    std::vector<PaczkaZasobow*> ListaPaczekZasobow;  ///< The packages, by priority.
    ZestawItemsow WybranyZestItemsow;                ///< The set chosen last.

    /// Chooses the level's set; when no package serves the level, the last choice stays.
    void WbierzZestItesmowNaPodstawieLewlu(int KtoryLevel);
    /// Works out the unlock stage of every item of the catalogue.
    void Inicialize();
    /// Works out one item's unlock stage.
    void SprawdzODKtoregoLeweluJestemDostepny(StoreItem* St);
    /// Whether a set for the level holds the item; if so, that level becomes its unlock stage.
    bool CzyBerzieWDanymLewelu(int KtoryLevel, StoreItem* St);
};

/// Generates a package's sets from the catalogue, the same ones at every start.
class ZasobyCreator {
public:
    PaczkaZasobow* ZasobyNaStart = nullptr;  ///< The package to fill.
    int IleRodzajowWalls = 3;                ///< Kinds of wall in a set.
    int IleRodzajowCastleDefense = 1;        ///< Kinds of defence in a set.
    int IleRodzajowUnitis = 1;               ///< Kinds of unit in a set.

    /// Replaces the package's sets.
    void TworzenieZasobow();

private:
    ZestawItemsow drawSet(int level, std::vector<StoreItem*> pool) const;
};

}  // namespace oakhallow
