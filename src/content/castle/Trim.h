#pragma once

// Ornaments that tell the blocks apart. None of them affects play.

namespace oakhallow {

class Box;

/// An arrow on the box that the block turns about. It goes when the block is placed.
void addTurnArrow(Box& pivot);

/// A pennant on the box's one open side, which is the top before the first turn.
void addPennant(Box& box);

/// A banner that is hung out under the box if there is room for it.
void addBanner(Box& box);

/// A shield on the box's face, whose band changes direction as the block is tapped.
void addShield(Box& box);

/// Bunting under the eaves, centred on the box; a tap changes its colours.
void addBunting(Box& box);

}  // namespace oakhallow
