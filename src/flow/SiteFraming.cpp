#include "flow/SiteFraming.h"

#include "castle/SpamerKlockow.h"
#include "castle/World.h"
#include "flow/GameMenager.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Screen.h"

namespace oakhallow {

void SiteFraming::onFrame() {
    if (screenSize() != framedScreen_) frame();
}

void SiteFraming::frame() {
    framedScreen_ = screenSize();
    const World& world = *World::instance;
    const Vec2 firstCell = world.StartPoz->position();
    const float lastColumn = world.EndPoz->position().x - world.CelSize;
    const float spawnHeight = SpamerKlockow::instance->PozToSpam->position().y;
    CameraRig& rig = *node().get<CameraRig>();
    const bool upright = rig.camera().aspect() < 1;
    const Vec2 margin{(upright ? uprightSideRoom : sideRoom) + world.CelSize / 2, 0};
    const Rect needed{Vec2{firstCell.x, firstCell.y - earthDepth} - margin,
                      Vec2{lastColumn, spawnHeight + headroom} + margin};

    const float height = std::max(needed.size().y, needed.size().x / rig.camera().aspect());
    const float bottom = needed.min.y - (height - needed.size().y) * (upright ? uprightEarthShare : earthShare);
    const Vec2 centre{needed.centre().x, bottom + height / 2};
    rig.camera().orthographicSize = rig.startSize = height / 2;
    rig.boundaries.bottom = bottom;
    rig.moveInstantly(centre);

    // The camera follows the mean of three targets, and the middle one has its own height.
    const GameMenager& game = *GameMenager::instance;
    const float outerHeight = (3 * centre.y - GameMenager::usualCameraHeight) / 2;
    game.KamCelL->setPosition({needed.min.x, outerHeight});
    game.KamCelR->setPosition({needed.max.x, outerHeight});
}

}  // namespace oakhallow
