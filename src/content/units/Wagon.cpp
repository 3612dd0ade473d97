/*
 * Turns a finished walker into a troop carrier by hanging more nodes and components on its root.
 * One helper each builds the crew, the door, the ram and the long death, and addWagonParts runs
 * them after setting the body's weight. All of them work on the same root, and the crew and the
 * long death share one list of seat places. Forwards is left, so a negative x lies towards the
 * front.
 */
#include "content/units/Wagon.h"

#include "behaviour/Pojazd.h"
#include "combat/LongDeath.h"
#include "content/effects/Effects.h"
#include "effects/EfektNaRozwalanie.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

constexpr float wagonMass = 20;
constexpr float deckHeight = 0.4f;
constexpr float seatPlaces[] = {-0.5f, -0.15f, 0.2f};

void addArmy(Walker& wagon, Ref<Node> soldier) {
    auto& army = wagon.root.addChild("Army").add<ArmiaWPojezdzie>();
    army.MojPojazd = wagon.root;
    army.Prefab = soldier;
    army.RigDoPrzyczepienia = wagon.body;
    army.WylaczBehavior = army.PrzyczepFixedJointtem = army.UsuwajZPolliZespamowanejGdyAktywArmia = true;
    // Another entry in seatPlaces adds a seat here and also a part in addLongDeath.
    for (float x : seatPlaces) army.Poz.emplace_back(army.node().addChild("Seat", {x, deckHeight}));
    wagon.root.add<Pojazd>().ArmiaWPojezdziesArray = {army};
}

void addDoor(Walker& wagon) {
    Node& gate = wagon.root.addChild("Door", {-0.8f, deckHeight - hipHeight});
    gate.setLayer(Layer::Debris);
    gate.setLocalRotation(8);  // It leans out, so that its own weight opens it.
    addSprite(gate, "siege/wagon-door", SortingLayer::Characters, 1);
    gate.add<Body>().mass = 0.5f;
    gate.add<Collider>().box({0.1f, 0.5f}, {0, 0.25f});

    // On the wagon's side of the joint, a limit with the sign of the facing lets the door fall forwards.
    auto& hinge = wagon.root.add<HingeJoint>();
    hinge.connectedBody = gate.get<Body>();
    hinge.anchor = gate.localPosition();
    hinge.useLimits = true;
    hinge.lowerAngle = 100;
    // While it is active, this joint ties the door to the wagon's body, so the lean cannot open it
    // yet. AktywujDorrsy receives hinge and latch in separate lists.
    auto& latch = gate.add<FixedJoint>();
    latch.connectedBody = wagon.body;

    auto& doors = wagon.root.add<AktywujDorrsy>();
    doors.MojPojazd = wagon.root;
    doors.HingeJoints = {hinge};
    doors.JpintyDoWylaczenia = {latch};
}

void addRam(Walker& wagon, float reach) {
    constexpr float radius = 0.15f,
                    clearance = 0.1f;  // It stops short of what the wagon reaches, to strike from there.
    // With a reach of 1 the centre is at x = -0.75 and the front edge at -0.9, 0.1 short of the
    // reach.
    Node& ram = wagon.root.addChild("Ram", {radius + clearance - reach, 0.1f});
    ram.add<Collider>().circle(radius);
    auto& forwarding = ram.add<PodajDamage>();
    forwarding.ObiektDoKtoregoPodajeDamage = wagon.root;
    forwarding.MyID = Team::Attackers;
}

void addLongDeath(Walker& wagon) {
    auto& death = wagon.root.add<LongDeath>();
    death.TimeToDestroy = 2.5f;
    for (float x : seatPlaces) death.Parts.emplace_back(wagon.root.addChild("Part", {x * 1.5f, 0.1f}));
    death.RandEfRozPrzedWyb = {addEffect(wagon.root.addChild("Cracking"), Fx::WoodBreak),
                               addEffect(wagon.root.addChild("Smoking"), Fx::MachineHit)};
    death.ForceTrygania = {10, 25};
    // This child is in place before FindDeathEfect is called.
    addEffect(wagon.root.addChild("DeathEfect"), Fx::MachineBreak);
    death.FindDeathEfect();
    wagon.root.add<RozwalGdySiePrzewroci>().LongDeath = death;
}

}  // namespace

void addWagonParts(Walker& wagon, Ref<Node> soldier, float reach) {
    wagon.body.mass = wagonMass;
    wagon.body.angularDamping = 2;
    wagon.root.add<SetKierunekDoSrEkranu>();
    addArmy(wagon, soldier);
    addDoor(wagon);
    addRam(wagon, reach);
    addLongDeath(wagon);
}

}  // namespace oakhallow
