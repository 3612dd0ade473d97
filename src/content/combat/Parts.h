#pragma once

#include <string>

#include "content/effects/Effects.h"
#include "data/ItemsName.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Node.h"

/// Small builders that the weapons and the fighting blocks share.
namespace oakhallow {

class SetParamFromStoreItems;

/// The layer of a side's hit triggers, and what they hurt.
int shotLayer(int team);
LayerMask foesOf(int team);

/// Adds a child that shows a sprite.
Node& addPicture(Node& parent, const std::string& name, const std::string& art, Vec2 at = {0, 0}, int order = 0,
                 SortingLayer layer = SortingLayer::Characters);

/// Adds an effect on a child of its own, where it cannot be taken for the receiver of its parent's damage value.
EfektNaRozwalanie& addChildEffect(Node& parent, Fx effect);

/// Sends a pooled object back after so many seconds.
void expireAfter(Node& root, float seconds);

/// Has the weapons on those nodes deal the damage of the item's upgrade level.
SetParamFromStoreItems& addItemStats(Node& root, ItemsName item, std::vector<Ref<Node>> weapons);

struct Ball {
    std::string art;
    int team = 0;
    float radius = 0.11f;
    float gravity = 1;
    Fx shatter = Fx::CannonballHit;
    float lifetime = 3;
};
/// Makes `root` a body that bounces off the terrain and ploughs through foes.
Body& addBall(Node& root, const Ball& ball);

/// Makes `root` a kinematic trigger of that side.
void addShotBody(Node& root, int team, float radius);
/// Makes a shot burst on whatever of `mask` it meets first.
class SpamOnTriger& addBurst(Node& root, LayerMask mask, Fx effect);

/// A sticky lump that slows and hurts the attackers who touch it, thrown with `impulse` and lying for two seconds.
Ref<Node> stickyLump(const std::string& art, Vec2 impulse = {0, 0});

}  // namespace oakhallow
