#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class EfektNaRozwalanie;
class Klocek;
class Part;

/// Puts a ready-made set of blocks on the site when a level starts.
class KlockiNaStart : public Component {
public:
    Ref<Part> KlocekNaTutorial;             ///< The set of the building tutorial.
    std::vector<Ref<Part>> ZestawyKlockow;  ///< The other sets; the stage picks one.

    /// Stands a set on the ground, in a random column.
    void SpamWybrany(Ref<Part> WybranyKlock);

private:
    void onEnable() override;
    void StartGame();
};

/// Makes the blocks of a start set place themselves.
class ZesKlockowNaStart : public Component {
    void onCreate() override;
};

/// The treasure. While it is in play, the waves start as soon as the starting blocks are used up.
class Skarb : public Component {
    void onEnable() override;
};

/// Makes the whole castle flash when its roof is placed.
class KlocekEnd : public Component {
public:
    Ref<Klocek> KlocekSkr;                    ///< The roof.
    Ref<EfektNaRozwalanie> EfektNaOsadzenie;  ///< The final effect.
    float Deley = 0.2f;                       ///< Seconds from the flash to that effect.

private:
    void onEnable() override;
    void Osadzony() { start(Efekt()); }
    Routine Efekt();
};

}  // namespace oakhallow
