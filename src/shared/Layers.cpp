#include "shared/Layers.h"

#include "platform/physics/Physics.h"

namespace oakhallow {

void installLayerMatrix() {
    using namespace Layer;
    constexpr LayerMask units = Mask::Enemies | Mask::Defenders;
    constexpr LayerMask shotTargets = Mask::Terrain | units | maskOf(Loose, Ladder);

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
        {PlayerShot, shotTargets},
        {EnemyShot, shotTargets},
        {Sensor, Mask::Crushable},
    });
}

}  // namespace oakhallow
