/*
 * Pins ladders between two points and moves units up them. PrzypnijDrabine places the foot, hooks
 * the top to a cell and starts the tweens; the collider comes back on when the top has slid out,
 * and only then can a unit's ray find the ladder. CzyWidzeDrabine alternates between two routines,
 * lookOut and climb, and OdczepOdDrabiny leads back from the second to the first. A breaking
 * ladder raises OnRozwalonaDrab, through which its climbers step off.
 */
#include "behaviour/Drabina.h"

#include "behaviour/TaskSupport.h"
#include "castle/World.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

Ref<TileInfo> cellUnder(Vec2 top) { return World::instance->cellAt(top - Vec2{0, Site::cell}); }

// A point for which there is no cell stays as it is.
Vec2 snapped(Vec2 point) {
    const Ref<TileInfo> cell = World::instance->cellAt(point);
    return cell ? cell->PozNaGridzie : point;
}

}  // namespace

bool Drabina::canHook(Vec2 top) {
    const Ref<TileInfo> cell = cellUnder(top);
    return cell && cell->zajety && !cell->WewnetrzneTlo;
}

void Drabina::PrzypnijDrabine(Vec2 top, Vec2 foot) {
    Kol->setEnabled(false);
    node().setRotation(90);
    NodeGora->setLocalPosition({0, 0});

    PozGoraPivot = snapped(top);
    foot = snapped(foot);
    logInfo("PozGoraGrid: ({:.2f}, {:.2f})", PozGoraPivot.x, PozGoraPivot.y);
    logInfo("PozDolGrid: ({:.2f}, {:.2f})", foot.x, foot.y);
    PozDolPivot = foot - Vec2{0, Site::cell / 2};
    node().setPosition(PozDolPivot);

    // Pinning can be repeated, so the former cell must lose its hold before the reference moves
    // on; otherwise its release would still break this ladder.
    if (PrzypietaGora) PrzypietaGora->OnZwolniony.unsubscribe(this);
    PrzypietaGora = cellUnder(top);
    // A true result also means that PrzypietaGora is set, since both look under the same unsnapped
    // top. Where it is false, the ladder still unfolds, but no cell can break it.
    if (canHook(top)) {
        listen(PrzypietaGora->OnZwolniony, &Drabina::OnRozwalony);
        PrzypietaGora->ZaczepionaDrabina = true;
    }
    AnimDrabine();
}

void Drabina::RobDraince() { PrzypnijDrabine(T1->position(), T2->position()); }

void Drabina::AnimDrabine() {
    const Vec2 span = PozGoraPivot - PozDolPivot;
    TweenP1 = tweenLocalPosition(NodeDol, {0, 0}, 0.2f).ease(Ease::InOutQuad);
    // The turn from upright waits one second and lasts two, so it ends about a second after the
    // top has slid out and the collider is on.
    TweenP3 = tweenRotation(node(), angleOf(span), 2).ease(Ease::OutBounce).delay(1);
    TweenP2 = tweenLocalPosition(NodeGora, {glm::length(span), 0}, 2)
                  .ease(Ease::InOutQuad)
                  .onUpdate(this, [this] { extending.raise(); })
                  .onComplete(this, [this] { Kol->setEnabled(true); });
}

void Drabina::OnRozwalony() {
    if (!node().isActive()) return;
    letGo();
    despawn(node());
}

void Drabina::onDespawn() { letGo(); }

void Drabina::letGo() {
    // The unfolding stops before the event goes out, since its completion would switch the
    // collider on again.
    for (const Tween& tween : {TweenP1, TweenP2, TweenP3}) tween.kill();
    OnRozwalonaDrab.raise();
}

void RozwijajDrabine::onEnable() {
    growing_.kill();
    SpritR->size.y = FloatTOAnim = 0;
}

void RozwijajDrabine::Rozwijaj() {
    growing_.kill();
    growing_ = tweenBetween(this, SpritR->size.y, glm::distance(Gora->position(), Dol->position()), 0.1f,
                            [this](float height) { SpritR->size.y = FloatTOAnim = height; });
}

void CzyWidzeDrabine::onEnable() { start(lookOut()); }

Routine CzyWidzeDrabine::lookOut() {
    while (!JestemNaDrabinie) {
        co_await seconds(0.1f);
        // A passenger, a frozen unit and one on the other kind of ladder stay where they are.
        if (!bt->enabled() || (*bt)[vars::NaDrabinie]) continue;
        if (const Ref<DrabinaWinda> lift = ladderAhead()) {
            mount(lift);
            co_return;
        }
    }
}

Ref<DrabinaWinda> CzyWidzeDrabine::ladderAhead() const {
    constexpr float reach = 0.2f;
    const RayHit hit = lookAlong(*PivotWykrywaczDrabiny, reach, WarstawDrabiny);
    if (!hit || hit.collider->node().tag != Tag::Ladder) return {};

    // Whoever walks away from the wall would drop off it again, and climb in circles for ever.
    const Ref<DrabinaWinda> lift = hit.collider->node().get<DrabinaWinda>();
    // The sign tells whether the climb leads the way the unit looks: a top at x 5 over a foot at 3
    // leans by 2, which suits a unit looking right (2) and not one looking left (-2). An upright
    // ladder gives 0 and suits both.
    const float lean = lift->drabina->PozGoraPivot.x - lift->drabina->PozDolPivot.x;
    return lean * PivotWykrywaczDrabiny->right().x >= 0 && lift->CzyMoznaWchodzic() ? lift : nullptr;
}

void CzyWidzeDrabine::mount(Ref<DrabinaWinda> lift) {
    logInfo("Wchodze na drabine");
    DrabinaWindaSkr = lift;
    lift->drabina->OnRozwalonaDrab.subscribe(this, [this] {
        logInfo("RozwalonaDrabina");
        OdczepOdDrabiny();
    });
    setRiding(true);
    node().setParent(lift->node());
    node().setLocalPosition({0, 0});
    climbing_ = start(climb());
}

Routine CzyWidzeDrabine::climb() {
    logInfo("Ide na drabine");
    const Ref<Node> top = DrabinaWindaSkr->drabina->NodeGora;
    while (node().localPosition().x < top->localPosition().x) {
        logInfo("{} {}", node().localPosition().x, top->localPosition().x);
        node().setLocalPosition(node().localPosition() + Vec2{Speed * Time::delta(), 0});
        node().setRotation(0);  // Upright, whichever way the ladder leans.
        co_await nextFrame();
    }
    OdczepOdDrabiny();
}

void CzyWidzeDrabine::OdczepOdDrabiny() {
    // Reaching the top, a broken ladder and being disabled all end here; whichever comes first
    // does the work, and the rest return at once.
    if (!JestemNaDrabinie) return;
    logInfo("OdczepOdDrabiny");
    climbing_.stop();
    if (const Ref<DrabinaWinda> lift = std::exchange(DrabinaWindaSkr, {}))
        lift->drabina->OnRozwalonaDrab.unsubscribe(this);
    setRiding(false);
    if (!node().isActive()) return;  // Its pool is taking it back.

    node().setParent(Pool::named("P")->node());
    node().setRotation(0);
    start(lookOut());
}

void CzyWidzeDrabine::setRiding(bool riding) {
    JestemNaDrabinie = riding;
    if (!bt || !rb || !Kol) return;  // The unit is being destroyed.
    (*bt)[vars::NaDrabinie] = riding;
    rb->type = riding ? BodyType::Kinematic : BodyType::Dynamic;
    rb->simulated = !riding;
    rb->velocity = {0, 0};
    Kol->isTrigger = riding;
}

Status CreateDrabina::tick(BehaviourTree& tree) {
    // Tested before spawning, so that a failure leaves no ladder behind.
    if (!Drabina::canHook(tree[DraniaPozGora])) return Status::Failure;
    const Ref<Node> ladder = Pool::named("P")->spawn(helper().PrefDrabiny, tree[DraniaPozDol]);
    ladder->get<Drabina>()->PrzypnijDrabine(tree[DraniaPozGora], tree[DraniaPozDol]);
    return Status::Success;
}

}  // namespace oakhallow
