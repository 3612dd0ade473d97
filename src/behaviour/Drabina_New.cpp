/*
 * Runs a ladder through two stages, carried and planted. While it is carried, a routine casts a
 * ray from foot to top each frame, and the first block in its way makes CreateDrbina leave a copy
 * behind and switch the carried one off. The copy gets a body, dies once it tips over, and lifts
 * the unit whose tree EnterDrabinaTriger puts in BT. BT doubles as the sign that the ladder is
 * taken, until NaKoniec lets the climber go and empties it.
 */
#include "behaviour/Drabina_New.h"

#include "behaviour/TaskSupport.h"
#include "combat/Life_.h"
#include "combat/Rycerz.h"
#include "flow/GameMenager.h"

namespace oakhallow {

void Drabina_New::onEnable() {
    if (!JestemNiesionB) return;
    tellCarrier(true);
    start(carry());
}

void Drabina_New::onDisable() {
    if (JestemNiesionB) tellCarrier(false);
}

void Drabina_New::tellCarrier(bool carrying) const {
    if (!RycerzLifeCoMnieNiesie) return;
    if (const Ref<BehaviourTree> tree = RycerzLifeCoMnieNiesie->node().get<BehaviourTree>()) {
        (*tree)[vars::NioseDrabine] = carrying;
    }
}

Routine Drabina_New::carry() {
    co_await nextFrame();
    listen(RycerzLifeCoMnieNiesie->OnDeath, &Drabina_New::Zabij);
    JestemNiesiona();
    while (true) {
        const Vec2 span = EndPoz->position() - StartPoz->position();
        if (Physics::raycast(StartPoz->position(), span, glm::length(span), MaskaKlockow)) break;
        co_await nextFrame();
    }
    CreateDrbina();
}

void Drabina_New::JestemNiesiona() {
    EnterTriger->setEnabled(false);
    if (!MyRig) return;
    MyRig->type = BodyType::Kinematic;
    MyRig->simulated = false;
}

void Drabina_New::CreateDrbina() {
    lokalDir = normalized(EndPoz->position() - StartPoz->position());
    // The copy starts inactive so that JestemNiesionB can be cleared before its onEnable runs;
    // otherwise it would start out as a carried ladder.
    const Ref<Node> copy = instantiateInactive(node(), GameMenager::instance->Smietnik);
    copy->setPosition(node().position());
    const Ref<Drabina_New> planted = copy->get<Drabina_New>();
    planted->JestemNiesionB = false;
    copy->setActive(true);
    planted->Stawiaj();
    node().setActive(false);
}

void Drabina_New::Stawiaj() {
    // The ladder stands along its own y axis, hence the quarter turn: a direction of 60 degrees
    // gives a rotation of -30, and straight up gives 0.
    node().setRotation(angleOf(lokalDir) - 90);
    MyRig = node().add<Body>();
    MyKolider->isTrigger = false;
    MyKolider->setEnabled(true);
    EnterTriger->setEnabled(true);
    start(watchForTipping());
}

Routine Drabina_New::watchForTipping() {
    constexpr float tipped = 80;
    // Covers both sides within a full turn: 85 and 275 count as lying, while 300, the same as -60,
    // does not.
    const auto lying = [](float rotation) { return std::abs(rotation) > tipped && std::abs(rotation) < 360 - tipped; };
    while (!lying(MyRig->rotation())) co_await nextFrame();
    logInfo("Object is almost horizontal!");
    Zabij();
}

void Drabina_New::Transport() {
    constexpr float secondsPerUnit = 2;
    Node& climber = BT->node();
    Wchodzi = true;
    (*BT)[vars::NaDrabinie] = true;
    climber.setParent(node());
    climber.setLocalRotation(0);
    // A climber that dies on the way must free the ladder too.
    climber.get<Rycerz>()->OnZabity.subscribe(this, &Drabina_New::NaKoniec);
    rb = climber.get<Body>();
    rb->type = BodyType::Kinematic;
    rb->velocity = {0, 0};
    climber.setPosition(StartPoz->position());

    // A ladder 1.5 units long takes three seconds.
    const float duration = secondsPerUnit * glm::distance(StartPoz->position(), EndPoz->position());
    Tween =
        tweenLocalPositionY(climber, EndPoz->localPosition().y, duration).ease(Ease::Linear).onComplete(this, [this] {
            reachTop();
        });
}

void Drabina_New::reachTop() {
    Kier = (*BT)[vars::Kierunek];
    // Without a block ahead the climber hops off at once; otherwise it stays at the top, with
    // NaDrabinieAtakuj set, until watchWall finds the way free.
    if (!node().isActive() || !blockAhead(0.5f)) {
        NaKoniec();
        return;
    }
    (*BT)[vars::NaDrabinieAtakuj] = true;
    wallWatch_ = start(watchWall());
}

Routine Drabina_New::watchWall() {
    do {
        co_await seconds(2);
    } while (BT && BT->node().isActive() && blockAhead(0.3f));
    NaKoniec();
}

bool Drabina_New::blockAhead(float size) const {
    const Vec2 place = BT->node().position() + Vec2{0.25f * static_cast<float>(Kier), 0};
    return !Physics::overlapBox(place, {size, size}, MaskaKlockow, 1).empty();
}

void Drabina_New::NaKoniec() {
    constexpr Vec2 hop{2, 3};
    Tween.kill();
    wallWatch_.stop();
    Wchodzi = false;
    Kier = 0;
    // Both fields are emptied before the release, so a second call ends at the test below, and the
    // ladder can take its next climber.
    const Ref<Body> body = std::exchange(rb, {});
    const Ref<BehaviourTree> tree = std::exchange(BT, {});
    if (!tree) return;

    Node& climber = tree->node();
    climber.get<Rycerz>()->OnZabity.unsubscribe(this);
    (*tree)[vars::NaDrabinie] = false;
    (*tree)[vars::NaDrabinieAtakuj] = false;
    climber.setParent(Pool::named("P")->node());
    climber.setLocalRotation(0);
    if (!body) return;
    body->type = BodyType::Dynamic;
    body->velocity = {hop.x * static_cast<float>((*tree)[vars::Kierunek]), hop.y};
}

void Drabina_New::Zabij() {
    NaKoniec();
    node().get<Rycerz>()->EfektUmieraniaOdPocisku({0, 0}, {0, 0});
}

void Drabina_New::OnZabita() {
    NaKoniec();
    node().setActive(false);
}

void EnterDrabinaTriger::onTriggerEnter(Collider& other) {
    // One climber at a time: a filled BT turns everyone else away.
    if (DrabinaSkr->BT || !maskHas(CoWidze, other.node().layer())) return;
    const Ref<BehaviourTree> tree = other.node().get<BehaviourTree>();
    // A tree that is off belongs to a passenger or a frozen unit.
    if (!tree || !tree->enabled() || !tree->has(vars::NaDrabinie.name)) return;
    if (tree->get<bool>(vars::NioseDrabine.name) || (*tree)[vars::NaDrabinie]) return;
    DrabinaSkr->BT = tree;
    DrabinaSkr->Transport();
}

}  // namespace oakhallow
