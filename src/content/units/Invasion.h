#pragma once

namespace oakhallow {

class Node;

/// Adds the wave spawner, the exits and the path graph to the game scene.
void addInvasion(Node& world);

}  // namespace oakhallow
