#pragma once

#include <optional>
#include <string>
#include <vector>

#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/RodzajMaterialu.h"
#include "data/ItemsName.h"

namespace oakhallow {

struct MaterialyDlaBoxa;

/// A box's place in its block, in cells to the right of and above the pivot.
struct CellOffset {
    int x = 0;
    int y = 0;

    bool operator==(const CellOffset&) const = default;
};

enum class BlockKind {
    Masonry,     ///< Boxes of a material, with cracks: walls, windows, the bases of towers and guns.
    Structure,   ///< Solid boxes without a picture of their own: roofs and whatever is drawn as a whole.
    Consumable,  ///< Invisible boxes that vanish when placed: carriers of units, residents and power-ups.
    Interior,    ///< Back-wall boxes that place themselves: doors and decorations.
};

struct BlockPlan {
    BlockKind kind = BlockKind::Masonry;
    std::vector<CellOffset> cells = {{0, 0}};  ///< One of them is the pivot, {0, 0}.
    /// Masonry: the item whose upgrade level gives the boxes their materials.
    std::optional<ItemsName> item = {};
    /// Masonry without an item: the material, and with it the hit points, of every box.
    RodzajMaterialu material = RodzajMaterialu::Dreweno;
    int life = 8;             ///< Structure: the hit points of each box.
    bool rotates = true;      ///< A tap turns it.
    bool movesWhole = false;  ///< It slides and breaks as one piece.
    bool roof = false;        ///< Nothing may be placed on top of it.
};

/// Makes `root` a block: its body, `Klocek`, boxes, landing sound and effects. Set further flags on the result.
/// Hang what should vanish with a box under `block.Boxes[i]->node()`, and what should also stay upright while the
/// block turns under `uprightPart(*block.Boxes[i])`. Boxes draw on `SortingLayer::Default` at orders 0 to 2,
/// back walls on `SortingLayer::Backdrop` at order 0.
Klocek& addBlock(Node& root, const BlockPlan& plan);

/// The child of a box that holds its pictures and does not turn with the block.
Node& uprightPart(Box& box);

/// The template of a wall item: `Wall1` to `Wall6`, `Wall_MaleL`, and `AllWalls` (the quarry's picture).
Ref<Node> wallBlock(ItemsName item);

/// The looks of the ten materials.
std::vector<MaterialyDlaBoxa*> boxMaterials();

/// One wooden box; what `OnOsadzonyBudujWDol` builds with.
Ref<Node> singleBox();

/// The four roofs that crown a won level.
std::vector<Ref<Node>> roofBlocks();

}  // namespace oakhallow
