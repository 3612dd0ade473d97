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
constexpr float forbidden = -100;

const TileInfo* cellAt(Square square) { return World::instance->cellAtIndex(square.x, square.y).get(); }
int columns() { return countOf(World::instance->gridList.front()); }
int rows() { return countOf(World::instance->gridList); }

Square squareAt(Vec2 position) {
    const Vec2 inCells = (position - CastlePlan::centreOf({0, 0})) / Site::cell;
    return {roundToInt(inCells.x), roundToInt(inCells.y)};
}

bool isHeld(Square square) {
    const TileInfo* cell = cellAt(square);
    return square.y <= 0 || (cell && cell->zajety);
}

/// The first free row over everything in a column.
int heightOf(int column) {
    int row = rows();
    while (!isHeld({column, row - 1})) --row;
    return row;
}

/// The block's boxes, seen from its pivot, after some taps.
Shape shapeOf(const Klocek& block, int taps) {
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
    int row = 0;
    for (const Square square : shape) row = std::max(row, heightOf(column + square.x) - square.y);
    return {column, row};
}

/// Inside the site, on something solid, and on no roof.
bool canSettle(const Shape& squares) {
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
    const int steps = 2 * std::max(std::abs(target.x - eye.x), std::abs(target.y - eye.y));
    for (int step = 0; step <= steps; ++step) {
        const Square at =
            squareAt(mix(CastlePlan::centreOf(eye), CastlePlan::centreOf(target), fractionBetween(0, steps, step)));
        if (isHeld(at) || contains(alsoInTheWay, at)) return false;
    }
    return true;
}

/// The square that a window on a block's last box looks out on.
Square frontOf(const Shape& squares) { return squares.back() + (squares.back() - squares.front()); }

}  // namespace

Vec2 CastlePlan::centreOf(Square square) { return World::instance->StartPoz->position() + Vec2(square) * Site::cell; }

CastlePlan::CastlePlan() {
    constexpr int widestHalf = 5;
    const Square king =
        helper().KrolWGrze.empty() ? Square{columns() / 2, 1} : squareAt(helper().KrolWGrze.front()->position());
    auto wallTowards = [&](int direction) {
        for (int distance = 1; distance <= widestHalf; ++distance) {
            if (isHeld(king + Square{direction * distance, 0})) return king.x + direction * distance;
        }
        return king.x + direction * 3;
    };
    left_ = wallTowards(-1);
    right_ = wallTowards(1);
    ceiling_ = std::max({king.y + 2, heightOf(left_), heightOf(right_)});
}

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
    std::vector<Move> moves;
    for (int taps = 0; taps < (block.NieObracaj ? 1 : 4); ++taps) {
        const Shape shape = shapeOf(block, taps);
        for (int column = 0; column < columns(); ++column) {
            const Square pivot = landing(shape, column);
            const Shape squares = movedTo(shape, pivot);
            if (!canSettle(squares)) continue;
            // The tar window starts out pouring to the left.
            const bool mirror = item && item->itemName == ItemsName::CastleDefence2 && sideOf(pivot) == 1;
            moves.push_back({mirror ? 1 : taps, pivot, worth(job, squares) - 0.01f * static_cast<float>(taps)});
        }
    }
    std::ranges::stable_sort(moves, std::greater{}, &Move::worth);
    return moves;
}

void CastlePlan::notePlaced(const Move& move, Klocek& block, const StoreItem* item) {
    const Job job = jobOf(item);
    if (job == Job::Wall || job == Job::Civilian) return;
    ++posted_[sideOf(move.pivot)];
    if (block.UsunGdyOsadzony) return;
    const Shape squares = movedTo(shapeOf(block, 0), move.pivot);
    if (job == Job::Shooter) {
        for (const Square square : squares) clear_.emplace_back(block, square + up);
    } else if (job == Job::Window) {
        clear_.emplace_back(block, frontOf(squares));
    } else {
        for (const Square square : squares) clear_.emplace_back(block, square + Square{sideOf(square) * 2 - 1, 0});
    }
}

int CastlePlan::boxesOnFlank(int side) const {
    int boxes = 0;
    for (int column = 0; column < columns(); ++column) {
        if (inKeep({column, 1}) || sideOf({column, 1}) != side) continue;
        for (int row = 1; row < rows(); ++row) boxes += cellAt({column, row})->isWall() ? 1 : 0;
    }
    return boxes;
}

float CastlePlan::worth(Job job, const Shape& squares) const {
    const Square foot = squares.front();
    if (job == Job::Civilian) return inKeep(foot) ? 10 : static_cast<float>(foot.y - 2 * outwards(foot));

    float harm = 0;
    for (const Square square : squares) {
        if (inKeep(square)) harm += forbidden;
        for (const auto& [owner, kept] : clear_) {
            if (kept == square && owner && !owner->livingBoxes().empty()) harm += forbidden / 5;
        }
    }
    const auto lopsided = static_cast<float>(posted_[sideOf(foot)] - posted_[1 - sideOf(foot)]);
    switch (job) {
        case Job::Wall: return harm + worthAsMasonry(squares);
        case Job::Window: return harm + view(frontOf(squares), squares) - 2 * lopsided;
        case Job::Shooter: return harm + view(squares.back() + up, squares) - 2 * lopsided;
        case Job::Outwork:
        case Job::Soldier: return harm + worthInFront(foot) - 2 * lopsided;
        default: return harm + static_cast<float>(foot.y - std::abs(2 * foot.x - left_ - right_));
    }
}

float CastlePlan::worthAsMasonry(const Shape& squares) const {
    const int surplus = boxesOnFlank(0) - boxesOnFlank(1);
    float total = 0;
    for (const Square square : squares) {
        const auto height = static_cast<float>(square.y);
        const int gapBelow = contains(squares, square - up) ? 0 : square.y - heightOf(square.x);
        if (square.x > left_ && square.x < right_) {
            const bool closesKeep = gapBelow > 0 && heightOf(square.x) < ceiling_;
            total += closesKeep ? 24 - 5 * static_cast<float>(square.y - ceiling_) : 7 - height;
            continue;
        }
        const bool raisesWall = outwards(square) == 0 && square.y < ceiling_;
        total += (raisesWall ? 20 : 11) - height - 1.2f * static_cast<float>(outwards(square));
        total -=
            2 * static_cast<float>(gapBelow) + 0.25f * static_cast<float>(sideOf(square) == 0 ? surplus : -surplus);
    }
    return total;
}

float CastlePlan::view(Square eye, const Shape& ownSquares) const {
    constexpr int reach = 10;
    float seen = 0;
    for (int column = eye.x - reach; column <= eye.x + reach; ++column) {
        const Square target{column, 1};
        if (outwards(target) == 0 || !canSee(eye, target, ownSquares)) continue;
        const bool atWall = isHeld(target + Square{1 - 2 * sideOf(target), 0});
        seen += atWall ? 3 : 1;
    }
    // Down on the ground it is the first thing that the attackers break.
    return seen + 3 * static_cast<float>(std::min(ownSquares.front().y, 4));
}

float CastlePlan::worthInFront(Square square) const {
    const int outward = 2 * sideOf(square) - 1;
    for (int column = square.x + outward; column >= 0 && column < columns(); column += outward) {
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
        if (!isHeld(squareAt(marker->position()))) wanted.push_back(squareAt(marker->position()));
    }
    std::vector<Move> moves;
    for (int taps = 0; taps < 4; ++taps) {
        const Shape shape = shapeOf(block, taps);
        for (int column = 0; column < columns(); ++column) {
            const Shape squares = movedTo(shape, landing(shape, column));
            if (std::ranges::all_of(wanted, [&](Square square) { return contains(squares, square); })) {
                moves.push_back({taps, landing(shape, column)});
            }
        }
    }
    return moves;
}

}  // namespace oakhallow
