#pragma once

#include "content/characters/Characters.h"
#include "platform/scene/Ref.h"

namespace oakhallow {

class AktywujGdyZamkniety;
class GeneratorRzeczy;
class Klocek;
class Node;

struct Production {
    Ref<Node> product;  ///< A template for the pool "P".
    float seconds = 10;
    int limit = 100;
    bool oneAtATime = false;  ///< The next is begun only when the last is gone.
    Vec2 toss{1, 2};          ///< The product's impulse, to a random side.
    float barHeight = 0.7f;
};

/// Makes a pooled object produce while the waves run, under a round progress bar.
GeneratorRzeczy& addGenerator(Node& root, const Production& production);

/// Stands a grey, frozen `figure` on the block's pivot cell. It gives way to a spawned `unit` when a room closes
/// around the block, whose boxes must be back walls.
AktywujGdyZamkniety& addFrozenFigure(Klocek& block, Figure figure, Ref<Node> unit);

}  // namespace oakhallow
