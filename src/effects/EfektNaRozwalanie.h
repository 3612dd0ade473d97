#pragma once

#include <optional>
#include <string>
#include <vector>

#include "audio/Vibrator.h"
#include "combat/Damage.h"
#include "platform/render/Camera.h"

namespace oakhallow {

class AudioEvent_;

/// The one effect for every impact, landing and destruction: any mix of smoke, particles, a sound, a camera shake,
/// thrown debris and a haptic pulse. Whatever is not set is skipped.
class EfektNaRozwalanie : public Component, public ISetDamage {
public:
    int Damage = 0;
    bool SetDamage = false;          ///< Hands `Damage` on to chained effects and spawned objects.
    bool UzyjSwojejPozycji = false;  ///< Plays at its own position, whatever position is asked for.

    Color KolorPartikli{1, 1, 1, 1};  ///< Of the soft smoke and the tinted particles.
    bool SpamSoftDym = false;         ///< Puffs the shared soft smoke.
    Ref<Node> PartToSpam;
    std::vector<Ref<Node>> PartsToSpam;
    Ref<Node> PartikleToSpamIKolorowania;  ///< Particles that take `KolorPartikli`.

    AudioEvent_* AudioToPlay = nullptr;
    bool Audio2d = false;      ///< Plays the sound without a position.
    int KtoryAudioSource = 1;  ///< The sound pool.
    float AudiVolume = 1;

    std::optional<ShakePreset> ShakeEfekt;
    bool Wibracje = false;  ///< Plays `HapticTypeT`.
    HapticPreset HapticTypeT = HapticPreset::Selection;

    std::string SpamPoolName = "P";
    bool SpamObiekt = false;  ///< Throws `ObiektToSpam`.
    Ref<Node> ObiektToSpam;
    Vec2 ForceOdrzut{4, 8};        ///< The impulse on each axis.
    Vec2 RotRandVelocity{10, 20};  ///< The range of the torque.
    bool RandomDirection = false;  ///< Without it the debris gets no push.
    Vec2 RandAngle{0, 180};
    float StartAngleOffset = 0;
    bool SpamObiektWithNoForce = false;  ///< Puts down `ObiektToSpamNoForce`.
    Ref<Node> ObiektToSpamNoForce;

    bool OnEnableRozwal = false;                          ///< Plays when it is enabled.
    bool OnSpaened = false;                               ///< Plays a frame after a pool has handed it out.
    std::vector<Ref<EfektNaRozwalanie>> DodatkoweEfekty;  ///< Played first, each at its own position.

    /// Plays the effect. Spawned objects always appear at the effect's own position.
    void Rozwal(Vec2 Poz);

    /// Plays it at its own position.
    void RozwalThisPos();
    void Test() { RozwalThisPos(); }

    /// Whether it spawns objects, and so has a use for `SpamPoolName`.
    bool PookazujSpamPoole() const { return SpamObiekt || SpamObiektWithNoForce; }

    int DamageValue() const override { return Damage; }
    void SetDamageValue(int value) override { Damage = value; }

private:
    void onEnable() override;
    void onSpawn() override;

    /// Gives the spawner a frame in which to set the damage.
    Routine PoczChwileAzISetDamageZadziala();

    void playSound(Vec2 position) const;
    void throwDebris();
    Ref<Node> spawn(Ref<Node> original, float rotation);
};

}  // namespace oakhallow
