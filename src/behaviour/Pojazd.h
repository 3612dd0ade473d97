#pragma once

#include "behaviour/TreeVariables.h"
#include "combat/Damage.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

/// A vehicle that brings soldiers to the castle, and its parts.
namespace oakhallow {

class FixedJoint;
class HingeJoint;
class Life_;
class LongDeath;

/// A part of a vehicle that needs to know which way it faces.
class ISetKierunek {
public:
    /// -1 for left, +1 for right.
    virtual void SetKierunek(int kierunek) = 0;

protected:
    ~ISetKierunek() = default;
};

/// A group of soldiers aboard.
class ArmiaWPojezdzie : public Component, public ISetKierunek {
public:
    Ref<Node> MojPojazd;                                 ///< The vehicle.
    std::vector<Ref<Node>> Poz;                          ///< The seats.
    Ref<Node> Prefab;                                    ///< The soldiers' template.
    std::vector<Ref<Node>> Zespamowane;                  ///< The soldiers that belong to it.
    bool WylaczBehavior = false;                         ///< Their trees stay off until they are let out.
    bool PrzyczepFixedJointtem = false;                  ///< Joints hold them...
    Ref<Body> RigDoPrzyczepienia;                        ///< ...to this body.
    bool NieOdczepiaj = false;                           ///< The joints stay when they are let out.
    bool UsuwajZPolliZespamowanejGdyAktywArmia = false;  ///< It forgets those that it lets out.
    int MojKierunek = 0;                                 ///< The facing that it was last told.

    /// Puts a soldier on every seat.
    void Spamuj();
    /// Lets the soldiers out.
    void AktwujAtrmie();
    void SetKierunek(int kierunek) override;

private:
    void onEnable() override;
    void onDisable() override { UsunArmie(); }
    void AktywujArmie(Ref<Node> vehicle);
    /// The vehicle is destroyed, and with it those who still belong to it.
    void OnUsuwanie();
    /// Returns the soldiers to their pool.
    void UsunArmie();
    /// Lets a soldier's tree start, then switches it off.
    Routine PoczekajJednaKlatkeIWylBehabior(Ref<BehaviourTree> tree);
    void releaseTheFallen();

    bool unloaded_ = false;
};

/// Fills a vehicle with its armies, and wrecks it once they are all gone.
class Pojazd : public Component {
public:
    std::vector<Ref<ArmiaWPojezdzie>> ArmiaWPojezdziesArray;
    bool ArmiaZespamowana = false;  ///< The soldiers are aboard.

private:
    void onEnable() override;
    /// Waits a moment, then seats the soldiers.
    Routine PoczkeajChwile();
    /// Starts the long death if no soldier is left.
    void SprawdzCzyCalaArmiaUsunieta();
};

/// A vehicle's doors: held shut until the soldiers are let out.
class AktywujDorrsy : public Component, public ISetKierunek {
public:
    Ref<Node> MojPojazd;                              ///< The vehicle.
    std::vector<Ref<FixedJoint>> JpintyDoWylaczenia;  ///< One on each door; they hold them shut.
    std::vector<Ref<HingeJoint>> HingeJoints;

    /// Lets the doors swing.
    void AktwujAtrmie();
    void SetKierunek(int kierunek) override;

private:
    struct ShutPose {
        Ref<Node> door;
        Vec2 position;
        float rotation;
    };

    void onCreate() override;
    void onEnable() override;
    void AktywujArmie(Ref<Node> vehicle);

    std::vector<ShutPose> shutPoses_;
};

/// A part that passes its hits on to the body that it belongs to.
class PodajDamage : public Component, public ITakeDamage {
public:
    Ref<Node> ObiektDoKtoregoPodajeDamage;  ///< What really takes them.
    Ref<Life_> LifeSkr;
    int MyID = 1;

    int ID() const override { return MyID; }
    int Life() const override;
    void TakeDamage(Ref<Node> Ja, Vec2 Dir, int damage, Vec2 ForceToOdrzut, DamageKind Obrazenia) override;

private:
    void onCreate() override;
};

/// Wrecks a vehicle that tips over.
class RozwalGdySiePrzewroci : public Component {
public:
    Ref<class LongDeath> LongDeath;
    Ref<Body> Rb;
    float MaxAngle = 80;

private:
    void onStart() override;
    void onFrame() override;
};

/// Mirrors a vehicle, as it enters, to face the middle of the screen, and tells its parts and its tree.
class SetKierunekDoSrEkranu : public Component {
public:
    int MyDefaultKireunek = -1;  ///< The facing that its scale shows.
    int Kierunek = 0;            ///< The facing chosen.
    bool Aktywny = true;

private:
    void onEnable() override;
};

/// The task that lets the soldiers out when the vehicle bumps into the castle, and succeeds then.
/// From then on it runs while the two touch, and fails when they part.
struct GdyDotykaKlockowAktywujArmie {
    struct ContactFilter ContactFilter;            ///< What counts as the castle.
    Shared<bool> AktwujArmie = vars::AktwujArmie;  ///< The soldiers have been let out.
    std::vector<Ref<Collider>> Colliders{};        ///< The hull.

    void wake(BehaviourTree& tree);
    Status tick(BehaviourTree& tree);
};

}  // namespace oakhallow
