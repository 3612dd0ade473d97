#pragma once

#include "enemies/EnemyDetails.h"
#include "support/Play.h"

namespace oakhallow {

/// A running level with nothing on the site but the king, at x = 0. No block is dealt and no wave comes by itself.
class Battlefield : public Play {
protected:
    using Name = EnemyDetails::NameEnum;

    void open(int stage = 2);
    /// Stands a column of boxes on the ground.
    void buildWall(float x, int boxes, int lifeOfEach = 2);
    void placeBox(Vec2 position, int life);
    /// Lets an enemy enter as a wave would: from the left for -1, from the right for +1.
    Ref<Node> send(Name kind, int side);
    static void kill(Ref<Node> unit);

    Ref<Node> king;
};

}  // namespace oakhallow
