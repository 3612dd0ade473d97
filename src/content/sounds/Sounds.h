#pragma once

#include "audio/AudioEvent_.h"

namespace oakhallow {

struct GameScene;

// clang-format off
enum class Sfx {
    // Menus
    Click, Popup, Close, Error, Tick, Purchase, Price, Upgrade, Unlock, Reward, Sparkle, Puff, DrumRoll, ChestOpen,
    Applause, Coin, CoinCount, Gem, Speech,
    // Swishes and thumps
    Whip, WhipLow, WhipBig, Punch, Impact,
    // Building
    BlockLand, StoneSmall, Hammer, Weld, Slide, Crush, Door, Furnish, PickUp, Leaves,
    // Boxes
    WoodHit, WoodBreak, StoneHit, StoneBreak, MetalHit, MetalBreak, GlassBreak,
    // Weapons
    SwordSwing, SwordHit, BowShot, ArrowHit, CannonShot, CatapultShot, Explosion, Fire, Burn, Hiss, Splat, Freeze,
    IceBreak, Spell, SpellHit, Zap, Thunder, Anvil,
    // Creatures
    HeavyStep, Hurt, Death, BigDeath, KingDeath, DragonRoar, WingBeat, Giggle, Scream, Cheer,
    // The level
    WaveHorn, Win, GameOver,
};
// clang-format on

AudioEvent_* sound(Sfx effect);

enum class Ambience { Rain, Wind, Birds };
AudioClip ambience(Ambience kind);

/// Adds the sound manager, and gives the helper asset its music and shared sounds.
void addSound(GameScene& scene);

}  // namespace oakhallow
