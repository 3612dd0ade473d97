#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class TileInfo;

/// Lights up the grid in a ripple where a block is pushed against the edge of the site.
class EfektWTleNaKrawedziachSwiata : public Component {
public:
    static inline Ref<EfektWTleNaKrawedziachSwiata> instance;

    std::vector<Ref<TileInfo>> odwiedzoneKafelki;  ///< The cells that are lit now.
    int maksymalnaGlebokosc = 5;                   ///< How many steps a ripple spreads.
    float czasOstatniejAnimacji = 0;               ///< When the last ripple started.
    float minimalnyCzasMiedzyAnimacjami = 0.1f;    ///< The shortest time between two ripples.

    /// Starts a ripple at the cell nearest to `Poz`, unless one has only just started.
    void RobAnimacje(Vec2 Poz);

    /// Spreads from a cell, depth first.
    void ZarazSasiadow(Ref<TileInfo> cell, int depth);

    /// Fades one cell in and out, later and fainter the deeper it lies.
    void EfektAnimacji(Ref<TileInfo> cell, int depth);

    /// The cells to the left, above, to the right and below.
    static std::vector<Ref<TileInfo>> GetSasiedzi(Ref<TileInfo> cell);

private:
    void onCreate() override { instance = this; }
};

}  // namespace oakhallow
