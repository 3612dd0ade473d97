/*
 * Works out where a block can come to rest on the castle's grid and ranks those places by their
 * use to the defence. The constructor measures the keep around the king once; movesFor then drops
 * the block's shape down the columns in its possible turns, scores the landings that hold and
 * returns them best first. What notePlaced records about a placed block shifts later scores, so it
 * has to be told of each one before the next is planned. tutorialMoves uses the same landings but
 * no scores: there the guide's markers decide.
 */
#include "drive/CastlePlan.h"

#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/World.h"
#include "data/StoreItem.h"
#include "flow/Tutorial.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

using Shape = std::vector<Square>;

constexpr Square up{0, 1};
// Added per square and not a ban: such a move sinks in the list but stays there, to be used when
// nothing better is left.
constexpr float forbidden = -100;

const TileInfo* cellAt(Square square) { return World::instance->cellAtIndex(square.x, square.y).get(); }
int columns() { return countOf(World::instance->gridList.front()); }
int rows() { return countOf(World::instance->gridList); }

// The inverse of centreOf, to the nearest cell. The result may lie off the grid, where cellAt
// gives null.
Square squareAt(Vec2 position) {
    const Vec2 inCells = (position - CastlePlan::centreOf({0, 0})) / Site::cell;
    return {roundToInt(inCells.x), roundToInt(inCells.y)};
}

// Row 0 and below count as held even beside the grid, which is what ends the downward search in
// heightOf.
bool isHeld(Square square) {
    const TileInfo* cell = cellAt(square);
    return square.y <= 0 || (cell && cell->zajety);
}

/// The first free row over everything in a column.
int heightOf(int column) {
    // The search comes from the top, so hollows under an overhang are not found: with rows 1 and 4
    // held the answer is 5.
    int row = rows();
    while (!isHeld({column, row - 1})) --row;
    return row;
}

/// The block's boxes, seen from its pivot, after some taps.
Shape shapeOf(const Klocek& block, int taps) {
    // Taps count from the way the block is turned now. The boxes keep their order, because the
    // scoring takes the first as the foot and the last as the place of the window or shooter.
    Shape shape;
    for (const Ref<Box>& box : block.livingBoxes()) {
        const Vec2 offset =
            rotated(box->node().position() - block.node().position(), -90.0f * static_cast<float>(taps));
        shape.emplace_back(roundToInt(offset.x / Site::cell), roundToInt(offset.y / Site::cell));
    }
    return shape;
}

Shape movedTo(Shape shape, Square pivot) {
    for (Square& square : shape) square += pivot;
    return shape;
}

/// Where the pivot ends up when the shape falls down a column.
Square landing(const Shape& shape, int column) {
    // The box that touches first decides. Over two columns of height 3, a box at the pivot asks
    // for row 3 and one at {1, -1} for row 4, so the pivot stops at 4.
    int row = 0;
    for (const Square square : shape) row = std::max(row, heightOf(column + square.x) - square.y);
    return {column, row};
}

/// Inside the site, on something solid, and on no roof.
bool canSettle(const Shape& squares) {
    // One box on ground or wall carries the whole shape, while a roof under any box rules it out.
    // A landing always touches something held, but that need not be a wall.
    bool supported = false;
    for (const Square square : squares) {
        if (!cellAt(square)) return false;
        const TileInfo* below = cellAt(square - up);
        if (below && below->Box && below->Box->Dach) return false;
        supported = supported || (below && (below->RealGround || below->isWall()));
    }
    return supported;
}

bool canSee(Square eye, Square target, const Shape& alsoInTheWay) {
    // Two samples per cell along the longer axis, so that the line does not jump over a cell: from
    // {5, 4} to {9, 1} there are 8 steps. Both ends are tested too.
    const int steps = 2 * std::max(std::abs(target.x - eye.x), std::abs(target.y - eye.y));
    for (int step = 0; step <= steps; ++step) {
        const Square at =
            squareAt(mix(CastlePlan::centreOf(eye), CastlePlan::centreOf(target), fractionBetween(0, steps, step)));
        if (isHeld(at) || contains(alsoInTheWay, at)) return false;
    }
    return true;
}

/// The free squares that would be shut off from the open air with these filled in.
Shape shutOffBy(const Shape& filled) {
    std::vector<bool> reached(static_cast<std::size_t>(rows() * columns()));
    // The grid test must come first, since a square off the grid would index outside reached.
    const auto isNewAndFree = [&](Square square) {
        return cellAt(square) && !reached[square.y * columns() + square.x] && !isHeld(square) &&
               !contains(filled, square);
    };
    Shape waiting;
    // The fill starts from both sides and the top row. Squares may be queued repeatedly or be held
    // already; the test on taking them out drops those.
    for (int row = 1; row < rows(); ++row) waiting.insert(waiting.end(), {{0, row}, {columns() - 1, row}});
    for (int column = 0; column < columns(); ++column) waiting.emplace_back(column, rows() - 1);
    while (!waiting.empty()) {
        const Square square = waiting.back();
        waiting.pop_back();
        if (!isNewAndFree(square)) continue;
        reached[square.y * columns() + square.x] = true;
        for (const Vec2 way : neighbourDirections) waiting.push_back(square + Square(way));
    }

    // This includes hollows that were closed before. They add the same to every landing, so the
    // ranking does not change.
    Shape shutOff;
    for (int row = 1; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            if (isNewAndFree({column, row})) shutOff.emplace_back(column, row);
        }
    }
    return shutOff;
}

/// The square that a window on a block's last box looks out on.
Square frontOf(const Shape& squares) { return squares.back() + (squares.back() - squares.front()); }

}  // namespace

Vec2 CastlePlan::centreOf(Square square) { return World::instance->StartPoz->position() + Vec2(square) * Site::cell; }

CastlePlan::CastlePlan() {
    constexpr int widestHalf = 5;
    const Square king =
        helper().KrolWGrze.empty() ? Square{columns() / 2, 1} : squareAt(helper().KrolWGrze.front()->position());
    // With the king in column 10 and a held cell in column 7, the left wall is 7. If nothing is
    // held within five cells to the right, the right wall is taken to be 13.
    auto wallTowards = [&](int direction) {
        for (int distance = 1; distance <= widestHalf; ++distance) {
            if (isHeld(king + Square{direction * distance, 0})) return king.x + direction * distance;
        }
        return king.x + direction * 3;
    };
    left_ = wallTowards(-1);
    right_ = wallTowards(1);
    // The first row above both walls, but at least two above the king: wall heights of 4 and 3
    // with the king in row 1 give 4.
    ceiling_ = std::max({king.y + 2, heightOf(left_), heightOf(right_)});
}

// No item means a roof. An item not listed here becomes a wall if it is building material and
// otherwise a shooter, so a new kind that does neither needs its own case.
CastlePlan::Job CastlePlan::jobOf(const StoreItem* item) {
    using enum ItemsName;
    if (!item) return Job::Roof;
    switch (item->itemName) {
        case CastleDefence1: return Job::Window;
        case CastleDefence2:
        case CastleDefence3:
        case WiezaKamienie:
        case ResFrozenMan: return Job::Outwork;
        case Units1:
        case Units3:
        case Residents3: return Job::Soldier;
        case Residents2:
        case ResMagik: return Job::Civilian;
        default: return item->JakiRodzaj == StoreItem::Rodzaj::MatBudowlane ? Job::Wall : Job::Shooter;
    }
}

std::vector<Move> CastlePlan::movesFor(const Klocek& block, const StoreItem* item) const {
    const Job job = jobOf(item);
    const Shape keptClear = linesOfFire();
    std::vector<Move> moves;
    for (int taps = 0; taps < (block.NieObracaj ? 1 : 4); ++taps) {
        const Shape shape = shapeOf(block, taps);
        for (int column = 0; column < columns(); ++column) {
            const Square pivot = landing(shape, column);
            const Shape squares = movedTo(shape, pivot);
            if (!canSettle(squares)) continue;
            // The tar window starts out pouring to the left.
            const bool mirror = item && item->itemName == ItemsName::CastleDefence2 && sideOf(pivot) == 1;
            // A tap costs so little that it only decides between equal places: three cost 0.03,
            // while other scores differ by 0.25 or more.
            moves.push_back(
                {mirror ? 1 : taps, pivot, worth(job, squares, keptClear) - 0.01f * static_cast<float>(taps)});
        }
    }
    std::ranges::stable_sort(moves, std::greater{}, &Move::worth);
    return moves;
}

void CastlePlan::notePlaced(const Move& move, Ref<Klocek> block, const StoreItem* item) {
    const Job job = jobOf(item);
    if (job == Job::Wall || job == Job::Civilian) return;
    // The first index is 1 for windows and shooters and 0 for the rest, as in worth. This comes
    // before the check below, so a block that is already gone still counts for its side.
    ++posted_[job == Job::Window || job == Job::Shooter][sideOf(move.pivot)];
    if (!block || block->livingBoxes().empty()) return;
    const Ref<Box> mount = block->livingBoxes().back();
    posts_.push_back({mount, job == Job::Shooter ? up : Square{0, 0}, job != Job::Outwork});
}

CastlePlan::Shape CastlePlan::linesOfFire() const {
    Shape squares;
    auto keepClear = [&](Square eye, int length) {
        for (int step = 0; step <= length; ++step) {
            // The lane widens downwards as it leads out. From {9, 3} towards the right with length
            // 4 it takes columns 9 to 13 in row 3, 10 to 13 in row 2 and 11 to 13 in row 1.
            const Square ahead = eye + Square{step * outward(eye), 0};
            squares.push_back(ahead);
            if (step > 0) squares.push_back(ahead - up);
            if (step > 1) squares.push_back(ahead - 2 * up);
        }
    };
    for (const Post& post : posts_) {
        // Positions are read afresh each time, and a post whose box is gone no longer keeps
        // anything clear.
        if (post.box) keepClear(squareAt(post.box->node().position()) + post.eye, post.shoots ? 4 : 1);
    }
    for (const Ref<Node>& unit : helper().PlayerTargets) {
        if (unit && !inKeep(squareAt(unit->position()))) keepClear(squareAt(unit->position()), 1);
    }
    return squares;
}

int CastlePlan::boxesOnFlank(int side) const {
    int boxes = 0;
    for (int column = 0; column < columns(); ++column) {
        if (inKeep({column, 1}) || sideOf({column, 1}) != side) continue;
        for (int row = 1; row < rows(); ++row) boxes += cellAt({column, row})->isWall() ? 1 : 0;
    }
    return boxes;
}

float CastlePlan::worth(Job job, const Shape& squares, const Shape& keptClear) const {
    const Square foot = squares.front();
    // Outside the keep, low and close is best: row 2 at distance 1 gives -10, against 10 inside.
    if (job == Job::Civilian) return inKeep(foot) ? 10 : static_cast<float>(-foot.y - 8 * outwards(foot));

    float harm = 0;
    for (const Square square : squares) {
        if (inKeep(square)) harm += forbidden;
        // Blocking a lane costs 12.5 a square, so a very good place can still outweigh it.
        if (job != Job::Soldier && contains(keptClear, square)) harm += forbidden / 8;
    }
    const auto& posted = posted_[job == Job::Window || job == Job::Shooter];
    // With three posted on this side and one on the other, the value is 2 here and -2 there, which
    // steers the next one across.
    const auto lopsided = static_cast<float>(posted[sideOf(foot)] - posted[1 - sideOf(foot)]);
    switch (job) {
        case Job::Wall: return harm + worthAsMasonry(squares);
        case Job::Window: return harm + view(frontOf(squares), squares) - 5 * lopsided;
        case Job::Shooter: return harm + view(squares.back() + up, squares) - 5 * lopsided;
        case Job::Outwork:
        case Job::Soldier: return harm + worthInFront(foot) - 4 * lopsided;
        // High and central wins: between walls 7 and 13, a foot in row 9 scores 18 in column 10
        // but 14 in column 12.
        default: return static_cast<float>(2 * foot.y - std::abs(2 * foot.x - left_ - right_));
    }
}

float CastlePlan::worthAsMasonry(const Shape& squares) const {
    constexpr int flankWidth = 2;
    constexpr int hallHeight = 2;
    const int surplus = boxesOnFlank(0) - boxesOnFlank(1);
    // With the ceiling at row 4, rows 5 and 6 stay open as the hall and row 7 covers it. This is
    // only tried if row 7 lies below the two rows kept for the roof.
    const int hallCeiling = ceiling_ + hallHeight + 1;
    const bool hallFits = hallCeiling < rows() - 2;
    float total = 0;
    for (const Square square : shutOffBy(squares)) total += inKeep(square) ? 8.f : outwards(square) == 0 ? 3.f : 0.f;
    for (const Square square : squares) {
        const auto height = static_cast<float>(square.y);
        const int floor = heightOf(square.x);
        // Free rows between the square and the top of its column; none if the block's own box is
        // beneath.
        const int gapBelow = contains(squares, square - up) ? 0 : square.y - floor;
        if (square.y >= rows() - 2) total -= 10;  // The roof goes there.
        if (square.x > left_ && square.x < right_) {
            if (gapBelow > 0 && floor < ceiling_) {
                // Covering the open shaft over the king is worth most, 24 at the ceiling row and 5
                // less for each row higher.
                total += 24 - 5 * static_cast<float>(square.y - ceiling_);
            } else if (hallFits && square.y > ceiling_ && square.y < hallCeiling) {
                total -= 4;
            } else {
                total += (gapBelow > 0 && square.y >= hallCeiling ? 14 : 7) - height;
            }
            continue;
        }
        const int distance = outwards(square);
        if (distance == 0) total += square.y < ceiling_ ? 9 : 2;
        // Beyond two cells out, each further cell costs 9 instead of 1: in row 2, distance 2
        // scores 7 and distance 3 scores -2.
        total += 11 - height - static_cast<float>(distance + 8 * std::max(distance - flankWidth, 0));
        total -=
            2 * static_cast<float>(gapBelow) + 0.25f * static_cast<float>(sideOf(square) == 0 ? surplus : -surplus);
    }
    return total;
}

float CastlePlan::view(Square eye, const Shape& ownSquares) const {
    // Counts the row 1 squares in sight up to ten columns away, where one at the foot of something
    // held counts three times. Height adds 3 a row, up to row 4.
    constexpr int reach = 10;
    float seen = 0;
    for (int column = eye.x - reach; column <= eye.x + reach; ++column) {
        const Square target{column, 1};
        if (outwards(target) == 0 || !canSee(eye, target, ownSquares)) continue;
        const bool atWall = isHeld(target + Square{-outward(target), 0});
        seen += atWall ? 3 : 1;
    }
    // Down on the ground it is the first thing that the attackers break.
    return seen + 3 * static_cast<float>(std::min(ownSquares.front().y, 4));
}

float CastlePlan::worthInFront(Square square) const {
    // Anything held between here and the edge of the grid, this square included, means the place
    // is not in front.
    for (int column = square.x; column >= 0 && column < columns(); column += outward(square)) {
        if (isHeld({column, square.y})) return -20;
    }
    return outwards(square) == 0 ? -10 : -static_cast<float>(outwards(square) + 2 * square.y);
}

std::vector<Move> tutorialMoves(const Klocek& block) {
    const TutorialBudowanie& tutorial = *TutorialBudowanie::instance;
    if (tutorial.Krok >= countOf(tutorial.KlockiDoWlaczenia)) return {};
    const KlocekTutorial& step = *tutorial.KlockiDoWlaczenia[tutorial.Krok];
    if (!step.node().isActive()) return {};

    Shape wanted;
    for (const Ref<Node>& marker : step.PozKwadrawty) {
        // Markers on held squares are left out, as no landing could cover them and the step would
        // never find a move.
        if (!isHeld(squareAt(marker->position()))) wanted.push_back(squareAt(marker->position()));
    }
    std::vector<Move> moves;
    for (int taps = 0; taps < 4; ++taps) {
        const Shape shape = shapeOf(block, taps);
        for (int column = 0; column < columns(); ++column) {
            const Shape squares = movedTo(shape, landing(shape, column));
            // The block may cover more than the markers ask. If no marker is left open, every
            // landing passes.
            if (std::ranges::all_of(wanted, [&](Square square) { return contains(squares, square); })) {
                moves.push_back({taps, landing(shape, column)});
            }
        }
    }
    return moves;
}

}  // namespace oakhallow
