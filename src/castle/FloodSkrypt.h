#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class DekorowanieWnetrz;
class TileInfo;

/// Kills the enemies that a new room has closed in.
class ZabijamZamknitychWrogow : public Component {
public:
    LayerMask MaskaWrogow = 0;  ///< The enemies' layers.

    /// Strikes every enemy in the cells.
    void SprawdzamCzySaZamkniecieWrogowie(const std::vector<Ref<TileInfo>>& ListaKlockow);
};

/// Looks for rooms that a placed block has closed, and has them furnished.
class FloodSkrypt : public Component {
public:
    static inline Ref<FloodSkrypt> instance;

    Ref<DekorowanieWnetrz> dekorowanieWnetrz;
    Ref<ZabijamZamknitychWrogow> zabijamZamknitychWrogow;
    std::vector<Ref<TileInfo>> ListaZamknietych;     ///< The room that the last flood found, row by row.
    std::vector<Ref<TileInfo>> ListaZamknietychOld;  ///< The last room that was handed on.

    /// Floods from each position in turn, one a frame.
    void SzukajZamknitejPrzestrzeni(const std::vector<Vec2>& Poz);
    /// Ends the running searches and forgets the last room.
    void forgetLevel();

private:
    void onCreate() override;
    Routine CheckKolejkaZamknitejPrzestrzeni(std::vector<Vec2> seeds);
    Routine CheckKolejkaZamknitejPrzestrzeniE(Ref<TileInfo> seed);
};

/// A search for closed rooms that can be watched: it takes in one cell a frame, tints it, and furnishes nothing.
class Flood_SzukamWrogow : public Component {
public:
    static inline Ref<Flood_SzukamWrogow> instance;

    Ref<ZabijamZamknitychWrogow> zabijamZamknitychWrogow;
    std::vector<Ref<TileInfo>> ListaZamknietych;  ///< The last room found.

    void SzukajZamknitejPrzestrzeni(const std::vector<Vec2>& Poz);

private:
    void onCreate() override;
    Routine search(std::vector<Vec2> seeds);
};

/// Every ten seconds, kills the enemies that have ended up walled in.
class SprCzyWrogowieZamknieci : public Component {
public:
    /// Sweeps at once.
    void Test();

private:
    void onEnable() override;
    void onDisable() override;
    /// The timer.
    Routine SprawdzajCoJakisCzas();
    /// Notes the cell of every enemy and floods from each.
    Routine SprawdzamPozycjeWrogowANastepniePrzepisujeIchDoKeyGrida();
    /// Kills the noted enemies in the space around a cell, if it is closed.
    Routine SprawdzamCzyDaPozNaGridzieJestCzesciaZamknietejPowierzchni(Vec2 Poz);

    OrderedMap<Vec2, std::vector<PooledRef>> ZejtePozycje;  ///< The enemies by their cell.
};

}  // namespace oakhallow
