#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class Klocek;

/// Runs sparks along the seams where a newly placed block touches the castle.
class EfektSpawania : public Component {
public:
    Ref<Klocek> KlocekSkr;
    std::vector<Vec2> ListaPozycji;         ///< The corners that touched another block when it was placed.
    std::vector<Ref<Node>> outlineObjects;  ///< A marker on each corner of the block's boxes, by angle.
    Ref<Node> KonteneOutline;               ///< Holds the markers.

    /// Makes the markers from the block's boxes, when its template is built.
    void CreateOutline();

    /// Lists the markers again from their container.
    void UpdateUstawieniaOutlineObject();

    /// The block has been placed.
    void OnKlocekOsadzony();

    /// Whether a corner touches a box of another block.
    bool CzyDotykamInnegoKlocka(Vec2 Wierzcholek) const;

    /// Whether the cell at a position holds a box of another block.
    bool CzyJestTamBoxZInnegoKlocka(Vec2 PozInGrid) const;

    /// Degrees in [0, 360).
    static float GetAngle(Vec2 center, Vec2 point);

    /// The points one cell above, below, to the right and to the left.
    static std::vector<Vec2> GetNeighbors(Vec2 point);
    static bool IsPointOnLineSegment(Vec2 point, Vec2 lineStart, Vec2 lineEnd);
    static bool AreLinesIntersecting(Vec2 l1p1, Vec2 l1p2, Vec2 l2p1, Vec2 l2p2);

private:
    void onEnable() override;

    /// Welds once the boxes have taken their cells.
    Routine PoczekajChwile();
    void weld(std::vector<Vec2> path);

    /// A little off the middle of `outlineVertices`, so that few corners share an angle.
    Vec2 GetCenter() const;

    std::vector<Vec2> outlineVertices;
};

}  // namespace oakhallow
