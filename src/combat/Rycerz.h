#pragma once

#include <string>

#include "combat/Damage.h"
#include "combat/Life_.h"

namespace oakhallow {

class AudioEvent_;
class DamageController;
class EfektNaRozwalanie;
class MySetColor;
class ZwlokiAnim;

/// "Knight": takes the hits and dies the death of any unit, be it a soldier, the king, a vehicle or a ladder.
class Rycerz : public Component, public ITakeDamage {
public:
    Ref<EfektNaRozwalanie> EfektNaDamageT;  ///< Played where the hitter is.
    Ref<EfektNaRozwalanie> EfektNaDeathT;   ///< Played where the unit dies.
    AudioEvent_* AudioDeath = nullptr;
    AudioEvent_* AudioHurt = nullptr;
    Ref<Life_> LifeSkr;
    int MyId = 0;                ///< Its side.
    bool SpamujZwloki = false;   ///< It leaves a corpse.
    Ref<Node> Zwloki;            ///< The corpse's template.
    Ref<Node> SpamPozZwloki;     ///< Where the corpse appears.
    std::string SkinName;        ///< The corpse's skin.
    float SkalaZwlok = 1;        ///< The corpse's scale.
    bool Niesmiertelny = false;  ///< Immortal.
    Ref<MySetColor> MySetColorSkr;
    int CoinNagroda = 1;  ///< Coins paid for the kill.
    bool King = false;
    bool LongDeath = false;  ///< A `LongDeath` component removes it.
    Event<> OnUsuwanie;      ///< It is being removed.
    bool Zabity = false;     ///< Killed: the death sequence has run.
    Ref<DamageController> DamageControllerSkr;
    Event<> OnZabity;  ///< Part of the death sequence.

    int ID() const override { return MyId; }
    int Life() const override { return LifeSkr->LifeT; }
    void TakeDamage(Ref<Node> Ja, Vec2 Dir, int damage, Vec2 ForceToOdrzut, DamageKind Obrazenia) override;

    /// The death sequence, run once a life: corpse, effect and removal.
    void EfektUmieraniaOdPocisku(Vec2 Dir, Vec2 ForceOdrzut);
    /// Removes the unit.
    void Usun();
    /// Starts the status effect of that kind of damage.
    void EfektD(DamageKind kind);

private:
    void onEnable() override { Zabity = false; }

    void playHere(AudioEvent_* sound);
    void leaveCorpse(Vec2 velocity);
    void colourCorpse(MySetColor& corpse) const;
};

}  // namespace oakhallow
