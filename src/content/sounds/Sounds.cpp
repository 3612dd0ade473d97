/*
 * Turns a table of sound effects into playable events and connects the game's audio. The first
 * call of sound() builds an event for each row of the table, and later calls hand out pointers to
 * those same events. addSound puts the music and the common effects into the helper asset, gives
 * the game manager its two closing sounds, and creates the audio manager with its mixer. Events
 * and mixer groups are static, so pointers to them outlive the scene.
 */
#include "content/sounds/Sounds.h"

#include <map>

#include "audio/AudioManager.h"
#include "content/scenes/GameScene.h"
#include "flow/GameMenager.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

// How much the pitch differs from play to play. Tunes stay in tune.
constexpr RangedFloat exact{1, 1};
constexpr RangedFloat slight{0.95f, 1.05f};
// The two limits are nearly inverse ratios (1 / 0.85 is about 1.18), so to the ear the pitch drops
// about as far as it rises.
constexpr RangedFloat lively{0.85f, 1.18f};

// A row that names no pitch gets the lively range. The fields are filled by position, so a row
// that climbs has to state its pitch as well, as Furnish does.
struct Effect {
    Sfx effect;
    const char* file;  ///< In assets/audio/effects.
    RangedFloat pitch = lively;
    bool climbs = false;
};

// clang-format off
constexpr Effect effects[] = {
    {Sfx::Click, "click", slight},          {Sfx::Popup, "popup", slight},        {Sfx::Close, "close", slight},
    {Sfx::Error, "error", exact},           {Sfx::Tick, "tick", slight},          {Sfx::Purchase, "purchase", exact},
    {Sfx::Price, "price", slight, true},    {Sfx::Upgrade, "upgrade", exact},     {Sfx::Unlock, "unlock", exact},
    {Sfx::Reward, "reward", exact},         {Sfx::Sparkle, "sparkle", slight},    {Sfx::Puff, "puff"},
    {Sfx::DrumRoll, "drum-roll", exact},    {Sfx::ChestOpen, "chest-open", exact}, {Sfx::Applause, "applause", exact},
    {Sfx::Coin, "coin", slight, true},      {Sfx::CoinCount, "coin-count", slight, true},
    {Sfx::Gem, "gem", slight, true},        {Sfx::Speech, "speech"},

    {Sfx::Whip, "whip"},                    {Sfx::WhipLow, "whip-low"},           {Sfx::WhipBig, "whip-big", slight},
    {Sfx::Punch, "punch"},                  {Sfx::Impact, "impact", slight},

    {Sfx::BlockLand, "block-land"},         {Sfx::StoneSmall, "stone-small"},     {Sfx::Hammer, "hammer", slight},
    {Sfx::Weld, "weld"},                    {Sfx::Slide, "slide"},                {Sfx::Crush, "crush"},
    {Sfx::Door, "door", slight},            {Sfx::Furnish, "furnish", lively, true},
    {Sfx::PickUp, "pick-up", exact},        {Sfx::Leaves, "leaves"},

    {Sfx::WoodHit, "wood-hit"},             {Sfx::WoodBreak, "wood-break"},       {Sfx::StoneHit, "stone-hit"},
    {Sfx::StoneBreak, "stone-break"},       {Sfx::MetalHit, "metal-hit"},         {Sfx::MetalBreak, "metal-break"},
    {Sfx::GlassBreak, "glass-break"},

    {Sfx::SwordSwing, "sword-swing"},       {Sfx::SwordHit, "sword-hit"},         {Sfx::BowShot, "bow-shot"},
    {Sfx::ArrowHit, "arrow-hit"},           {Sfx::CannonShot, "cannon-shot"},     {Sfx::CatapultShot, "catapult-shot"},
    {Sfx::Explosion, "explosion"},          {Sfx::Fire, "fire"},                  {Sfx::Burn, "burn"},
    {Sfx::Hiss, "hiss"},                    {Sfx::Splat, "splat"},                {Sfx::Freeze, "freeze", slight},
    {Sfx::IceBreak, "ice-break"},           {Sfx::Spell, "spell", slight},        {Sfx::SpellHit, "spell-hit"},
    {Sfx::Zap, "zap"},                      {Sfx::Thunder, "thunder"},            {Sfx::Anvil, "anvil", slight},

    {Sfx::HeavyStep, "heavy-step"},       {Sfx::Hurt, "hurt"},
    {Sfx::Death, "death"},                  {Sfx::BigDeath, "big-death"},         {Sfx::KingDeath, "king-death", exact},
    {Sfx::DragonRoar, "dragon-roar"},       {Sfx::WingBeat, "wing-beat"},         {Sfx::Giggle, "giggle", slight},
    {Sfx::Scream, "scream", slight},        {Sfx::Cheer, "cheer", slight},

    {Sfx::WaveHorn, "wave-horn", exact},    {Sfx::Win, "win", exact},             {Sfx::GameOver, "game-over", exact},
};
// clang-format on

void addMixer(AudioManager& manager) {
    // Static because the manager keeps pointers to the groups. They are shared by any later build
    // of the scene, which sets the two volumes below to 1 again.
    static AudioGroup fx, music, action, jingle;
    music.volume = action.volume = 1;
    manager.FxGroup = &fx;
    manager.MusicGroup = &music;
    manager.MusicActionGroup = &action;
    manager.JingleGroup = &jingle;
    // A snapshot lists the music and action groups and leaves out effects and jingles, so it
    // states no volume for those two.
    auto snapshot = [](float musicVolume, float actionVolume) {
        return AudioSnapshot{{{&music, musicVolume}, {&action, actionVolume}}};
    };
    manager.SnapNomral = snapshot(1, 1);
    // Both kinds of music drop to 15 per cent, so neither is silent under a jingle.
    manager.SnapJingle = snapshot(0.15f, 0.15f);
    manager.SnapMusicOff = snapshot(0, 0);
    // This snapshot and the next are mirror images: one group at full volume, the other at zero.
    manager.SnapMusicOn = snapshot(1, 0);
    manager.SnapMusicActionOn = snapshot(0, 1);
}

// Music is given as paths, effects as pointers to the shared events that sound() returns. Both
// whip fields point to one event, so a change made through one shows in the other.
void shareSounds(MyFunction& asset) {
    asset.MenuMusic = "Muzyka/menu";
    asset.BatlleMusic = {"Muzyka/m1", "Muzyka/m2"};
    asset.DiscoMusic = "Muzyka/ballroom";
    asset.WinMusic = "Muzyka/35";
    asset.OnKingDeath = "Muzyka/30";
    asset.OnGameOverKart = "Muzyka/game-over";

    asset.Whip = asset.Ui_whip = sound(Sfx::Whip);
    asset.WhipLow = sound(Sfx::WhipLow);
    asset.WhipBig = sound(Sfx::WhipBig);
    asset.Sound_Punch = sound(Sfx::Punch);
    asset.ImpactHit = sound(Sfx::Impact);
    asset.UI_Purchase = sound(Sfx::Purchase);
    asset.UI_popup = sound(Sfx::Popup);
    asset.Ui_Error = sound(Sfx::Error);
    asset.Ui_Price = sound(Sfx::Price);
    asset.Ui_Beben = sound(Sfx::DrumRoll);
    asset.Sound_Coin = sound(Sfx::Coin);
    asset.Sound_Tick = sound(Sfx::Tick);
    asset.Sound_Psss = sound(Sfx::Hiss);
    asset.Sound_Froze = sound(Sfx::Freeze);
    asset.Sound_IceBreak = sound(Sfx::IceBreak);
    asset.Sound_FireParzenie = sound(Sfx::Burn);
    asset.Sound_StoneSmallImp = sound(Sfx::StoneSmall);
}

}  // namespace

// An effect without a row in the table makes at() throw std::out_of_range, so a new Sfx value
// needs a row too. Elements of a std::map stay in place, so the pointer remains valid; callers
// that ask for the same effect share one event and its state.
AudioEvent_* sound(Sfx effect) {
    static std::map<Sfx, SimpleAudioEvent> events = [] {
        std::map<Sfx, SimpleAudioEvent> made;
        for (const Effect& row : effects) {
            // If an effect had two rows, the later one would overwrite the settings of the
            // earlier.
            SimpleAudioEvent& event = made[row.effect];
            // For Click this gives "effects/click". The clips of the whole table are loaded here,
            // during the first call of sound().
            event.clips = {AudioClip::load(std::string("effects/") + row.file)};
            event.pitch = row.pitch;
            event.PiczujSchodkowo = row.climbs;
        }
        return made;
    }();
    return &events.at(effect);
}

// The enum value is the index into the list, so the files must keep the order of Ambience: Rain is
// 0, Wind 1 and Birds 2. Unlike sound(), this asks for a stream on each call and keeps nothing.
AudioClip ambience(Ambience kind) {
    static constexpr const char* files[] = {"ambience/rain", "ambience/wind", "ambience/birds"};
    return AudioClip::stream(files[static_cast<int>(kind)]);
}

void addSound(GameScene& scene) {
    // Has to come before the manager is set up: the last two lines of this function read MenuMusic
    // and DiscoMusic back from the helper asset.
    shareSounds(helper());
    scene.game.AudioWinGame = sound(Sfx::Win);
    scene.game.AudioKoniecGameOver = sound(Sfx::GameOver);

    AudioManager& manager = scene.root.addChild("Sound").add<AudioManager>();
    addMixer(manager);
    manager.MMm = helper().MenuMusic;
    manager.menuTracks = {helper().MenuMusic, helper().DiscoMusic};
}

}  // namespace oakhallow
