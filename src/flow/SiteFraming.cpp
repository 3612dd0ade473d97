#include "flow/SiteFraming.h"

#include "castle/SpamerKlockow.h"
#include "castle/World.h"
#include "flow/GameMenager.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Screen.h"
#include "platform/scene/Time.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

constexpr float bodyHalfWidth = 0.6f;  ///< Of the broadest enemy on foot.
// The most room made for the fight, beyond the usual margin: about the margin of a view that shows no more than the
// site's width asks for, so that the enemies at the walls are in view, while the castle stays large.
constexpr float widestFight = 1.05f;
constexpr float widening = 0.4f;  ///< About the seconds that the view takes to make room, and to give it back.
constexpr float narrowing = 2.0f;

}  // namespace

void SiteFraming::onFrame() {
    if (screenSize() != framedScreen_) return frame(true);
    // Upright, the site takes the whole width, and the view widens only while enemies come up to the castle. It
    // never changes under a finger, so that a drag keeps its scale.
    CameraRig& rig = *node().get<CameraRig>();
    if (rig.camera().aspect() >= 1 || !rig.enabled() || rig.zooming()) return;
    if (GameMenager::instance->MyGameStateT != GameState::Game) return;
    const float wanted = roomForTheFight();
    const float room = smoothDamp(fightRoom_, wanted, fightRoomSpeed_, wanted > fightRoom_ ? widening : narrowing,
                                  infinity, Time::delta());
    if (room == fightRoom_) return;
    fightRoom_ = std::abs(room - wanted) < 0.01f ? wanted : room;
    frame(false);
}

float SiteFraming::roomForTheFight() const {
    const World& world = *World::instance;
    const float left = world.StartPoz->position().x - world.CelSize / 2 - uprightSideRoom;
    const float right = world.EndPoz->position().x - world.CelSize / 2 + uprightSideRoom;
    float room = 0;
    for (const Ref<Node>& enemy : helper().EnemyTargets) {
        const float x = enemy->position().x;
        const float beyond = std::max(left - x, x - right) + bodyHalfWidth;
        if (beyond <= 2 * widestFight + bodyHalfWidth) room = std::max(room, std::min(beyond, widestFight));
    }
    return room;
}

void SiteFraming::frame(bool instantly) {
    framedScreen_ = screenSize();
    const World& world = *World::instance;
    const Vec2 firstCell = world.StartPoz->position();
    const float lastColumn = world.EndPoz->position().x - world.CelSize;
    const float spawnHeight = SpamerKlockow::instance->PozToSpam->position().y;
    CameraRig& rig = *node().get<CameraRig>();
    const bool upright = rig.camera().aspect() < 1;
    const Vec2 margin{(upright ? uprightSideRoom + fightRoom_ : sideRoom) + world.CelSize / 2, 0};
    const Rect needed{Vec2{firstCell.x, firstCell.y - earthDepth} - margin,
                      Vec2{lastColumn, spawnHeight + headroom} + margin};

    const float height = std::max(needed.size().y, needed.size().x / rig.camera().aspect());
    const float bottom = needed.min.y - (height - needed.size().y) * (upright ? uprightEarthShare : earthShare);
    const Vec2 centre{needed.centre().x, bottom + height / 2};
    rig.camera().orthographicSize = rig.startSize = height / 2;
    rig.boundaries.bottom = bottom;
    if (instantly) rig.moveInstantly(centre);

    // The camera follows the mean of three targets, and the middle one has its own height.
    const GameMenager& game = *GameMenager::instance;
    const float outerHeight = (3 * centre.y - GameMenager::usualCameraHeight) / 2;
    game.KamCelL->setPosition({needed.min.x, outerHeight});
    game.KamCelR->setPosition({needed.max.x, outerHeight});
}

}  // namespace oakhallow
