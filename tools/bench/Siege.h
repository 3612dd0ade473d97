#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Session;

/// A battle larger than any level's, in the real game scene. No screen's site holds 300 boxes, so it is enlarged.
/// The castle is a solid keep with guns, bowmen and the king on top, and neither it nor they can fall.
/// The attackers, of every kind, and the swordsmen at its foot die as usual and are replaced.
class Siege {
public:
    static constexpr int boxes = 300;

    /// Starts a level from the map, replaces its castle and lets the armies close in.
    Siege(Session& session, int units);

    /// Replaces the fallen and runs one frame.
    void step();

    int fallen() const { return recruits_ - units_; }

private:
    void buildCastle();
    void recruit();

    Session& session_;
    int units_;
    int recruits_ = 0;
};

/// Takes a new game past the tutorial, to the map with that stage up next.
void skipToStage(Session& session, int stage);

}  // namespace oakhallow
