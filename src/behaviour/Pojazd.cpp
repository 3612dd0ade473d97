/*
 * Seats soldiers in a vehicle, lets them out at the castle and wrecks the vehicle once its armies
 * are gone. Pojazd waits briefly after it is enabled, then has each army spawn its soldiers. When
 * the hull first touches the castle, the tree task raises AktywujArmie with the vehicle's node;
 * armies and doors react only if that node is their own vehicle. Soldiers come from a pool, so the
 * joints and switched-off trees they got aboard must be undone before they are used again.
 */
#include "behaviour/Pojazd.h"

#include "behaviour/TaskSupport.h"
#include "combat/Life_.h"
#include "combat/LongDeath.h"
#include "combat/Rycerz.h"
#include "platform/physics/Joint.h"
#include "shared/Actions.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

void untie(Node& soldier) {
    for (const Ref<FixedJoint>& joint : soldier.getAll<FixedJoint>()) {
        // Disabled first, so that the hold ends here, whenever destroy removes the joint.
        joint->setEnabled(false);
        destroy(joint);
    }
}

void wakeUp(Node& soldier) {
    if (const Ref<BehaviourTree> tree = soldier.get<BehaviourTree>()) tree->setEnabled(true);
}

/// Leaves a soldier fit for its next use.
void release(const Ref<Node>& soldier) {
    if (!soldier) return;
    untie(*soldier);
    wakeUp(*soldier);
}

}  // namespace

void ArmiaWPojezdzie::onEnable() {
    unloaded_ = false;
    listen(Actions::AktywujArmie, &ArmiaWPojezdzie::AktywujArmie);
    listen(Actions::WrogUsuniety, &ArmiaWPojezdzie::releaseTheFallen);
    listen(MojPojazd->get<Rycerz>()->OnUsuwanie, &ArmiaWPojezdzie::OnUsuwanie);
}

void ArmiaWPojezdzie::Spamuj() {
    for (const Ref<Node>& seat : Poz) {
        const Ref<Node> soldier = Pool::named("P")->spawn(Prefab, seat->position());
        Zespamowane.push_back(soldier);
        if (PrzyczepFixedJointtem) soldier->add<FixedJoint>().connectedBody = RigDoPrzyczepienia;
        if (WylaczBehavior) start(PoczekajJednaKlatkeIWylBehabior(soldier->get<BehaviourTree>()));
    }
    // A facing told before the soldiers were spawned found an empty list, so the turn is repeated
    // now that they are aboard.
    SetKierunek(MojKierunek);
    if (unloaded_) AktwujAtrmie();  // It met the castle before they were aboard.
}

Routine ArmiaWPojezdzie::PoczekajJednaKlatkeIWylBehabior(Ref<BehaviourTree> tree) {
    tree->setEnabled(true);
    co_await nextFrame();
    // Much can happen during the wait. A soldier that was let out or taken off the list in that
    // frame must keep its tree running, or it would stand inert.
    if (tree && !unloaded_ && contains(Zespamowane, &tree->node())) tree->setEnabled(false);
}

void ArmiaWPojezdzie::SetKierunek(int kierunek) {
    logInfo("SetKierunekArmi {}", kierunek);
    MojKierunek = kierunek;
    if (!WylaczBehavior) return;
    for (const Ref<Node>& soldier : Zespamowane) {
        BehaviourTree& tree = *soldier->get<BehaviourTree>();
        logInfo("Kierunek {}    kierunek{}", tree[vars::Kierunek], kierunek);
        tree[vars::Kierunek] = towardsScreenCentre(node().position());
        turnContainer(tree[vars::Kontener], tree[vars::Kierunek]);
    }
}

void ArmiaWPojezdzie::AktywujArmie(Ref<Node> vehicle) {
    if (vehicle == MojPojazd) AktwujAtrmie();
}

void ArmiaWPojezdzie::AktwujAtrmie() {
    // Set before the soldiers are freed, this also stops a pending PoczekajJednaKlatkeIWylBehabior
    // from switching their trees off again.
    unloaded_ = true;
    for (const Ref<Node>& soldier : Zespamowane) {
        if (WylaczBehavior) wakeUp(*soldier);
        if (!NieOdczepiaj) untie(*soldier);
    }
    // Soldiers forgotten here are no longer hurt with the vehicle, returned to the pool by
    // UsunArmie or counted by Pojazd, so the vehicle can count as empty while they live on.
    if (UsuwajZPolliZespamowanejGdyAktywArmia) Zespamowane.clear();
}

void ArmiaWPojezdzie::releaseTheFallen() {
    // The fallen are freed while they are still listed; only then are they erased, since
    // afterwards nothing here could reach their joints.
    for (const Ref<Node>& soldier : Zespamowane) {
        if (!present(soldier)) release(soldier);
    }
    std::erase_if(Zespamowane, [](const Ref<Node>& soldier) { return !present(soldier); });
}

void ArmiaWPojezdzie::OnUsuwanie() {
    constexpr int wreckDamage = 500;
    // Walks a copy, because a deadly hit may lead to releaseTheFallen, which erases from the list.
    for (const Ref<Node>& soldier : std::vector(Zespamowane)) {
        if (present(soldier)) damageable(soldier)->TakeDamage(node(), {0, 1}, wreckDamage, {1, 0}, DamageKind::Pocisk);
    }
}

void ArmiaWPojezdzie::UsunArmie() {
    for (const Ref<Node>& soldier : std::exchange(Zespamowane, {})) {
        if (const Ref<Pool> pool = Pool::of(soldier)) pool->despawn(soldier);
        release(soldier);
    }
}

void Pojazd::onEnable() {
    // Until the soldiers are seated, this keeps the check from taking a vehicle that is still
    // unfilled for one that has lost its army.
    ArmiaZespamowana = false;
    if (const Ref<BehaviourTree> tree = node().get<BehaviourTree>()) (*tree)[vars::AktwujArmie] = false;
    listen(Actions::WrogUsuniety, &Pojazd::SprawdzCzyCalaArmiaUsunieta);
    start(PoczkeajChwile());
}

Routine Pojazd::PoczkeajChwile() {
    co_await nextFrame();
    co_await seconds(0.2f);
    for (const Ref<ArmiaWPojezdzie>& army : ArmiaWPojezdziesArray) army->Spamuj();
    ArmiaZespamowana = true;
}

void Pojazd::SprawdzCzyCalaArmiaUsunieta() {
    const auto manned = [](const Ref<ArmiaWPojezdzie>& army) {
        return army && std::ranges::any_of(army->Zespamowane, present);
    };
    // A missing army counts as unmanned, and a vehicle with no armies at all passes too, so the
    // next WrogUsuniety starts its death.
    if (ArmiaZespamowana && node().isActive() && std::ranges::none_of(ArmiaWPojezdziesArray, manned)) {
        node().get<LongDeath>()->StartUmieranie();
    }
}

void AktywujDorrsy::onCreate() {
    for (const Ref<FixedJoint>& latch : JpintyDoWylaczenia) {
        shutPoses_.push_back({latch->node(), latch->node().localPosition(), latch->node().localRotation()});
    }
}

void AktywujDorrsy::onEnable() {
    // The doors return to their shut pose before the joints are enabled; in the other order they
    // could be latched half open.
    for (const ShutPose& pose : shutPoses_) {
        pose.door->setLocalPosition(pose.position);
        pose.door->setLocalRotation(pose.rotation);
    }
    for (const Ref<FixedJoint>& joint : JpintyDoWylaczenia) joint->setEnabled(true);
    listen(Actions::AktywujArmie, &AktywujDorrsy::AktywujArmie);
}

void AktywujDorrsy::AktywujArmie(Ref<Node> vehicle) {
    if (vehicle == MojPojazd) AktwujAtrmie();
}

void AktywujDorrsy::AktwujAtrmie() {
    for (const Ref<FixedJoint>& joint : JpintyDoWylaczenia) joint->setEnabled(false);
}

void AktywujDorrsy::SetKierunek(int kierunek) {
    logInfo("SetKierunek{}", kierunek);
    for (const Ref<HingeJoint>& hinge : HingeJoints) {
        // Taking the absolute value first drops the sign left by an earlier call: with a facing of
        // -1, both 90 and -90 become -90.
        hinge->lowerAngle = std::abs(hinge->lowerAngle) * static_cast<float>(kierunek);
    }
}

void PodajDamage::onCreate() { LifeSkr = ObiektDoKtoregoPodajeDamage->get<Life_>(); }

int PodajDamage::Life() const { return LifeSkr->LifeT; }

void PodajDamage::TakeDamage(Ref<Node> Ja, Vec2 Dir, int damage, Vec2 ForceToOdrzut, DamageKind Obrazenia) {
    damageable(ObiektDoKtoregoPodajeDamage)->TakeDamage(Ja, Dir, damage, ForceToOdrzut, Obrazenia);
}

void RozwalGdySiePrzewroci::onStart() { Rb = node().get<Body>(); }

void RozwalGdySiePrzewroci::onFrame() {
    // Tipping either way counts: -81 exceeds a MaxAngle of 80 just as 81 does.
    if (Rb && std::abs(Rb->rotation()) > MaxAngle) LongDeath->StartUmieranie();
}

void SetKierunekDoSrEkranu::onEnable() {
    if (!Aktywny) return;
    MyDefaultKireunek = Kierunek = towardsScreenCentre(node().position());
    const Vec2 scale = node().localScale();
    // A positive scale shows the vehicle facing left, so a facing of 1 makes x negative. The
    // absolute value keeps a repeated enable from flipping it back.
    node().setLocalScale({std::abs(scale.x) * static_cast<float>(-Kierunek), scale.y});
    for (const Ref<ISetKierunek>& part : node().getAllInChildren<ISetKierunek>(true)) part->SetKierunek(Kierunek);
    if (const Ref<BehaviourTree> tree = node().get<BehaviourTree>()) (*tree)[vars::StartKierunek] = Kierunek;
}

void GdyDotykaKlockowAktywujArmie::wake(BehaviourTree& tree) {
    Colliders = tree.node().getAllInChildren<Collider>();
    std::erase_if(Colliders, [](const Ref<Collider>& collider) { return collider->node().layer() != Layer::Vehicle; });
}

Status GdyDotykaKlockowAktywujArmie::tick(BehaviourTree& tree) {
    const bool touching =
        std::ranges::any_of(Colliders, [&](const Ref<Collider>& hull) { return hull->isTouching(ContactFilter); });
    // Once the flag is set the answer depends on touch alone, so the event is not raised again
    // until Pojazd::onEnable clears the flag.
    if (tree[AktwujArmie]) return touching ? Status::Running : Status::Failure;
    if (!touching) return Status::Running;
    // Set before the event, so that a listener that reads the flag already finds it true.
    tree[AktwujArmie] = true;
    Actions::AktywujArmie.raise(tree.node());
    return Status::Success;
}

}  // namespace oakhallow
