#include "shared/Layers.h"

#include "platform/physics/Physics.h"

namespace oakhallow {

void installLayerMatrix() {
    using namespace Layer;
    // Units meet neither each other nor their own side's blows, so a crowd costs no more than its members.
    constexpr LayerMask inTheWay = Mask::Terrain | maskOf(Loose, Ladder);

    Physics::setLayerMatrix({
        {Ground, maskOf(SteeredGhost)},
        {Steered, Mask::Terrain | maskOf(RoofZone)},
        {Default, Mask::Terrain},
        {PickUp, Mask::Terrain},
        {Loose, Mask::Terrain | Mask::Crushable | maskOf(Loose)},
        {Debris, Mask::Terrain},
        {Resident, Mask::Terrain},
        {Enemy, Mask::Terrain},
        {Soldier, Mask::Terrain},
        {Vehicle, Mask::Terrain},
        {Ladder, Mask::Terrain},
        {Treasure, Mask::Terrain},
        {Ball, Mask::Terrain},
        {PlayerShot, inTheWay | Mask::Enemies},
        {EnemyShot, inTheWay | Mask::Defenders},
        {Sensor, Mask::Crushable},
    });
}

}  // namespace oakhallow
