#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace oakhallow {

class Box;
class Klocek;
class StoreItem;

/// A column and a row of the site, or the way from one cell to another.
using Square = glm::ivec2;

/// Where to put the block under control.
struct Move {
    int taps = 0;    ///< Quarter turns, or mirrorings for a block that does not turn.
    Square pivot{};  ///< Where its pivot comes to rest.
    float worth = 0;
};

/// The bot's idea of a castle: a closed keep around the king, a hall above it, thick flanks, guns where they see
/// the field, and soldiers in front of the walls.
class CastlePlan {
public:
    /// Lays the keep out between the ruins on either side of the king.
    CastlePlan();

    /// Every way of dropping the block that lets it settle, best first. `item` is null for the roof.
    std::vector<Move> movesFor(const Klocek& block, const StoreItem* item) const;
    /// Remembers what a placed block needs kept clear, and which side it strengthened. A unit's block is gone by then.
    void notePlaced(const Move& move, Ref<Klocek> block, const StoreItem* item);

    static Vec2 centreOf(Square square);

private:
    enum class Job { Wall, Window, Shooter, Outwork, Soldier, Civilian, Roof };
    using Shape = std::vector<Square>;

    /// A defence, for as long as its box stands.
    struct Post {
        Ref<Box> box;
        Square eye;  ///< Seen from the box.
        bool shoots;
    };

    static Job jobOf(const StoreItem* item);
    int sideOf(Square square) const { return 2 * square.x < left_ + right_ ? 0 : 1; }
    /// The way from the keep to the attackers of that side.
    int outward(Square square) const { return 2 * sideOf(square) - 1; }
    bool inKeep(Square square) const { return square.x > left_ && square.x < right_ && square.y < ceiling_; }
    /// How many columns lie between the square and the keep's wall; 0 over the keep.
    int outwards(Square square) const { return std::max({left_ - square.x, square.x - right_, 0}); }
    int boxesOnFlank(int side) const;

    /// The squares that the defenders stand in and shoot through.
    Shape linesOfFire() const;

    float worth(Job job, const Shape& squares, const Shape& keptClear) const;
    float worthAsMasonry(const Shape& squares) const;
    /// How much of the ground in front of the walls can be seen from there.
    float view(Square eye, const Shape& ownSquares) const;
    /// Best right in front of the walls.
    float worthInFront(Square square) const;

    int left_ = 0, right_ = 0;  ///< The columns of the keep's walls.
    int ceiling_ = 0;           ///< The row that closes it.
    /// How many defenders of each sort, hand to hand or shooting, were put on the left and on the right.
    std::array<std::array<int, 2>, 2> posted_{};
    std::vector<Post> posts_;
};

/// The moves that cover the tutorial's squares; none while it shows none.
std::vector<Move> tutorialMoves(const Klocek& block);

}  // namespace oakhallow
