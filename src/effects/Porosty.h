#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class Box;
class EfektNaRozwalanie;
class Klocek;

/// A piece of vegetation on a box.
class Trawa : public Component {
public:
    Ref<EfektNaRozwalanie> EfektNaRozwalanieSkr;
    std::vector<Ref<Node>> WlaczNaRozwalony;   ///< Switched on when it breaks.
    std::vector<Ref<Node>> WylaczNaRozwalony;  ///< Switched off when it breaks.

    /// Breaks it.
    void Rozwal();
};

/// Grows vegetation on the open sides of a placed box, and breaks it off when a later block covers them.
class Porosty : public Component {
public:
    Ref<Klocek> KlocekSkr;
    glm::ivec2 ChanceNaPorosty{1, 1};  ///< A chance of x in y for the top, and again for each side.

    // The templates for the top, the top left and right corners, and the right and left sides.
    std::vector<Ref<Node>> PorostyGorne, PorostyGoraL, PorostyGoraR, PorostyBoczneR, PorostyBoczneL;

    // What has grown in those places and is still whole.
    std::vector<Ref<Trawa>> ZespPorostyGorne, ZespPorostyGoraL, ZespPorostyGoraR, ZespPorostyBoczneR,
        ZespPorostyBoczneL;

    bool Zespamowane = false;  ///< It grows only once.

    /// The block has been placed: grows a frame later, when its boxes hold their cells.
    void KlocekOsadzony();

    /// Grows at once.
    void SpamujZielsko();

    /// The castle has changed: breaks what is covered now.
    void ZmianaSwiata();

private:
    void onCreate() override;
    void onEnable() override;
    Routine growNextFrame();

    void growTop();
    void grow(const std::vector<Ref<Node>>& templates, std::vector<Ref<Trawa>>& grown);
    bool lucky() const;
    bool isOpen(Vec2 side) const;

    Ref<Box> BoxSkr;
};

}  // namespace oakhallow
