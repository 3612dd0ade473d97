#pragma once

#include "platform/core/Math.h"

namespace oakhallow {

/// The node layers. `installLayerMatrix` says which of them meet; cameras pick what they draw by them.
namespace Layer {
inline constexpr int Default = 0;        ///< Plain things on the site; shows in the castle picture.
inline constexpr int Effects = 1;        ///< Particles, trails and coins; meets nothing.
inline constexpr int Background = 2;     ///< Hills, clouds, weather and the grid's cells; meets nothing.
inline constexpr int PickUp = 3;         ///< Collected by a tap; rests on the ground and on blocks.
inline constexpr int Sky = 4;            ///< Drawn by the sky camera alone.
inline constexpr int Ui = 5;             ///< Drawn by the UI camera alone; meets nothing.
inline constexpr int Block = 6;          ///< Placed boxes.
inline constexpr int Ground = 7;         ///< The earth under the site.
inline constexpr int Interior = 8;       ///< Back walls, doors and decorations: units walk in front of them.
inline constexpr int Loose = 9;          ///< Boxes that broke away from the castle.
inline constexpr int Debris = 10;        ///< Corpses and splinters; bounce off the ground and blocks only.
inline constexpr int Resident = 11;      ///< King, princesses and crews mounted on blocks; in the castle picture.
inline constexpr int Enemy = 12;         ///< Attackers on foot and siege engines.
inline constexpr int Steered = 13;       ///< The block under the player's finger.
inline constexpr int SteeredGhost = 14;  ///< A steered block that may settle over held cells.
inline constexpr int Soldier = 15;       ///< The castle's fighters on foot.
inline constexpr int FlyingEnemy = 16;   ///< Dragons; only shots touch them.
inline constexpr int PlayerShot = 17;    ///< Triggers of the castle's weapons, projectiles and blasts.
inline constexpr int EnemyShot = 18;     ///< Triggers of the attackers' weapons, projectiles and blasts.
inline constexpr int Ladder = 19;        ///< Leans on the ground and on blocks; units pass through it.
inline constexpr int Vehicle = 20;       ///< A vehicle's hull; joints hold its passengers.
inline constexpr int Treasure = 21;      ///< What the thieves are after.
inline constexpr int RoofZone = 22;      ///< Triggers in which no block may be placed.
inline constexpr int Ball = 23;          ///< The solid part of a thrown thing; bounces off the ground and blocks.
inline constexpr int Sensor = 24;        ///< Triggers that notice units on foot, such as a ladder's foot.
}  // namespace Layer

/// The masks that recur in sight rays, hit triggers and contact filters.
namespace Mask {
inline constexpr LayerMask Ground = maskOf(Layer::Ground);
inline constexpr LayerMask Blocks = maskOf(Layer::Block);
inline constexpr LayerMask Terrain = Ground | Blocks;  ///< What units stand on and cannot see through.
inline constexpr LayerMask GroundEnemies = maskOf(Layer::Enemy, Layer::Vehicle);
inline constexpr LayerMask Enemies = GroundEnemies | maskOf(Layer::FlyingEnemy);
inline constexpr LayerMask Defenders = maskOf(Layer::Resident, Layer::Soldier);
inline constexpr LayerMask Castle = Blocks | Defenders;  ///< What the attackers strike.
inline constexpr LayerMask Ladders = maskOf(Layer::Ladder);
inline constexpr LayerMask Treasure = maskOf(Layer::Treasure);
inline constexpr LayerMask PickUps = maskOf(Layer::PickUp);
/// What a sliding box crushes.
inline constexpr LayerMask Crushable = maskOf(Layer::Enemy, Layer::Soldier);
/// What a placed box pushes aside, or crushes when it is tagged `Tag::CrushedByBlock`.
inline constexpr LayerMask UnderBlock = Crushable | maskOf(Layer::Resident, Layer::Treasure, Layer::PickUp);
inline constexpr LayerMask CastlePicture = maskOf(Layer::Default, Layer::Block, Layer::Interior, Layer::Resident);
}  // namespace Mask

namespace Tag {
inline constexpr const char* PickUp = "PickUp";
inline constexpr const char* Ladder = "Drabina";
inline constexpr const char* CrushedByBlock = "DoRozwalKlockiem";  ///< Dies when a block is placed over it.
inline constexpr const char* WalksLeft = "L";
inline constexpr const char* WalksRight = "R";
inline constexpr const char* UiCamera = "UICamera";
inline constexpr const char* UiPool = "UIPool";
inline constexpr const char* UiLeftCorner = "UIRogLewy";
inline constexpr const char* CoinUi = "CoinUI";
inline constexpr const char* GemsUi = "GemsUI";
}  // namespace Tag

/// The sides, as `ITakeDamage` reports them.
namespace Team {
inline constexpr int Castle = 0;
inline constexpr int Attackers = 1;
}  // namespace Team

/// Where things stand, in world units. Screens narrower than 1.6 raise `top` to 7 and `spawnY` to 8.5.
namespace Site {
inline constexpr float cell = 0.5f;
inline constexpr float left = -4.5f;            ///< Centre of the first of the 19 columns.
inline constexpr float right = 4.5f;            ///< Centre of the last column.
inline constexpr float groundRowY = 0.0f;       ///< Centre of row 0, which is earth.
inline constexpr float groundY = 0.25f;         ///< The surface that feet stand on.
inline constexpr float top = 5.5f;              ///< One cell above the centre of the top row.
inline constexpr float spawnY = 6.5f;           ///< Where a new block appears.
inline constexpr float groundHalfWidth = 60.f;  ///< The ground reaches far past the bounds at which enemies despawn.
}  // namespace Site

/// Tells the physics world which layers collide and set off each other's triggers.
void installLayerMatrix();

}  // namespace oakhallow
