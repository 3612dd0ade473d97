#pragma once

#include "combat/Damage.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class AudioEvent_;
class EfektNaRozwalanie;
class Klocek;
class Life_;
class MySetColor;
class SpriteRenderer;
class Text;
class TileInfo;

/// One square of a block; once placed it holds one cell of the grid.
class Box : public Component {
public:
    Ref<TileInfo> myTileInfo;  ///< The cell that it holds, or none.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Collider> collider2D;       ///< Probed while the block is steered.
    Ref<Collider> boxCollider2D;    ///< Resized on steering and on placing.
    Vec2 MyPozNaGrid{0};            ///< The key of the cell that it holds or last held.
    Ref<MySetColor> MySetColorSkr;  ///< Its colour control.
    Ref<class Text> Text;           ///< An optional label for its loose group's number.
    Ref<Node> GroudedIkon;          ///< An optional marker, shown while it is connected to the ground.
    int GroupId = 0;                ///< Its loose group; -1 while it waits for one.
    bool IsGrouded = false;         ///< It was connected to the ground when the castle last settled.
    int X_NaLiscie = 0;             ///< Its column then.
    int Y_NaLiscie = 0;             ///< Its row then.
    bool WnetrzeTlo = false;        ///< It is an interior back wall.

    Event<> PrzesuwajaKlocek;                   ///< It starts to slide, or joins a loose group.
    Event<> NaUsuniecieKlocka;                  ///< It is taken out of its cell for good.
    Event<> StajeSieRigiemIOdczepiaSieOdZamku;  ///< It breaks away from the castle.
    Event<> RozwalanieBoxa;                     ///< It breaks.

    Ref<EfektNaRozwalanie> EfektNaPrzesuwanie;        ///< Played when a slide starts.
    Ref<EfektNaRozwalanie> EfektNaskonczPrzesuwanie;  ///< Played when a slide ends.
    bool PrzesuwajWszystkieRazemZKlockiem = false;    ///< Its block slides and breaks as a whole.
    bool RozsypJakoGrupaRig = false;                  ///< When it breaks, its block falls as one loose group.
    Ref<Klocek> MojKlocek;                            ///< Its block.
    bool Dach = false;                                ///< A roof: no block may be placed on it.
    Tween slide;                                      ///< Carries its picture after it to the cell below.

    bool isLoose() const;

    /// It starts to slide.
    void PrzesuwajaMnie();
    /// A slide has ended.
    void SkonczyliPrzesuwac();
    void SetAsGrouded();
    void SetAsNoneGrouded();
    /// Puts it into a loose group.
    void SetGrupa(int IdGrupa);

private:
    void onDestroy() override;
    void setGrounded(bool grounded);
};

/// Lets a box be hit, and breaks it when its hit points run out.
class Box_Life : public Component, public ITakeDamage {
public:
    int MyId = 0;  ///< Its side.
    Ref<Life_> LifeSkr;
    Ref<Box> BoxSkr;
    Ref<class MySetColor> MySetColor;
    bool Zabity = false;  ///< It has broken.
    Ref<EfektNaRozwalanie> EfektHurt;
    AudioEvent_* AudioDeath = nullptr;
    Ref<EfektNaRozwalanie> EfektNaDeath;

    int ID() const override { return MyId; }
    int Life() const override;
    void TakeDamage(Ref<Node> Ja, Vec2 Dir, int damage, Vec2 ForceToOdrzut, DamageKind Obrazenia) override;

    /// Announces the break and plays its sound and effect.
    void EfektRozwalania();
    /// Takes the broken box out of the castle.
    void Usun();

private:
    void takeBlockAlong();
};

/// Shows ever more cracks as a box loses hit points. They never heal.
class LifeDamage : public Component {
public:
    Ref<Box> MojBox;
    Ref<Life_> LifeSkr;
    int IloscCrackow = 0;                   ///< How many cracks there are.
    std::vector<Ref<Node>> CracksToTurnOn;  ///< All hidden at first.

private:
    void onCreate() override;
    void onEnable() override;
    void showCracks();
};

/// The damage with which the castle destroys things outright.
inline constexpr int crushingDamage = 1000;

/// Plays an effect, if there is one.
void playEffect(const Ref<EfektNaRozwalanie>& effect, Vec2 position);

}  // namespace oakhallow
