// Effects, questions about the world, crushing, and moves across the canvas.

#include "castle/World.h"
#include "combat/Damage.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/UiRect.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

constexpr float shortestLadder = 1.5f;

Ref<ParticleSystem> playParticles(Vec2 position, Ref<Node> particles, std::optional<Color> color) {
    helper().CzyJesPoolaPartilki();
    Pool& pool = *Pool::named("Part");
    const Ref<Node> spawned = pool.spawn(particles, position);
    const Ref<ParticleSystem> system = spawned->get<ParticleSystem>();
    if (color) system->startColor = *color;
    system->play();
    pool.despawn(spawned, system->settings.duration);
    return system;
}

/// Kills what stands in a cell on those layers; with a tag, only what carries it.
void crush(Vec2 cell, LayerMask layers, const std::string& tag = {}) {
    constexpr std::size_t mostVictims = 40;
    constexpr int damage = 1000;
    const Vec2 size{0.9f * World::instance->CelSize};
    for (Ref<Collider> collider : Physics::overlapBox(cell, size, layers, mostVictims)) {
        if (!collider || !collider->isRunning() || (!tag.empty() && collider->node().tag != tag)) continue;
        if (ITakeDamage* victim = damageable(collider->node())) {
            victim->TakeDamage(collider->node(), {1, 1}, damage, {0, 0}, DamageKind::Pocisk);
        }
    }
}

}  // namespace

// Effects

bool MyFunction::CzyJesPoolaPartilki() {
    if (!Pool::named("Part")) Pool::create("Part");
    return true;
}

void MyFunction::SpamPartikle(Vec2 position, Ref<Node> particles) { playParticles(position, particles, {}); }

void MyFunction::SpamPartikleIKoloruj(Vec2 position, Ref<Node> particles, Color color) {
    playParticles(position, particles, color);
}

Ref<ParticleSystem> MyFunction::SpamPartAndGetPartObj(Vec2 position, Ref<Node> particles) {
    return playParticles(position, particles, {});
}

void MyFunction::SpamSoftDym(Vec2 position, Color color) { playParticles(position, SoftDym, color); }

void MyFunction::SpamUiFlyCoin(Vec2 position, Ref<Camera> camera, Ref<UiRect> panel, const std::string& poolName,
                               Ref<Node> coin) {
    TempUiCelPoz = PozUI(UIRogLewy()->node().position());
    CoinUIFlyPrefPoolName = poolName;
    TempPozNaErkanie = panel->node().toLocal(screenToCanvas(camera->worldToScreen(position)));
    Pool::named(poolName)->spawn(coin, TempPozNaErkanie);
}

void MyFunction::SpamHitPoints(int amount, Vec2 position, Ref<Node> target) {
    StartPozHitPoint = position;
    HitPointsTemp = amount;
    TargetForHitPoints = target;
    Pool::named("GUI")->spawn(PrefabHitPoints_Red);
}

// Questions about the world

const std::vector<Ref<Node>>& MyFunction::FindAllObjectsInLayerMask(const std::vector<Ref<Node>>& candidates,
                                                                    LayerMask visible, LayerMask enemies, Vec2 from,
                                                                    float range) {
    std::vector<Ref<Node>>& inSight = ListObjektowKtorzySaWDystansieIwLiniiWidzenia;
    inSight.clear();
    for (const Ref<Node>& candidate : candidates) {
        if (!candidate) continue;
        const Vec2 towards = candidate->position() - from;
        if (glm::length(towards) >= range) continue;
        const RayHit hit = Physics::raycast(from, towards, range, visible);
        if (hit && maskHas(enemies, hit.collider->node().layer())) inSight.push_back(candidate);
    }
    return inSight;
}

Vec2 MyFunction::PozNaEkranieX(Vec2 position) { return WorldCamera()->worldToViewport(position); }

bool MyFunction::PozNaGridzie(Vec2 position) const { return static_cast<bool>(World::instance->cellAt(position)); }

bool MyFunction::CzyMoznaBudowacDrabine(Vec2 foot, Vec2 top) const {
    if (glm::distance(foot, top) < shortestLadder) return false;
    const Ref<TileInfo> hook = World::instance->cellAt(top - Vec2{0, 0.5f});
    return !hook || (hook->zajety && !hook->ZaczepionaDrabina);
}

void MyFunction::WykrywanieRzeczyDoZabiciaGdyKlockOsadzony(Vec2 cell) {
    crush(cell, BodyToKillGdyWKlockOsadzony, Tag::CrushedByBlock);
}

void MyFunction::WykrywanieRzeczyDoZabiciaPodKlockiem(Vec2 cell) { crush(cell, BodyToKillGdyWcisnietyWKlocka); }

// Moves across the canvas

Vec2 MyFunction::PozUI(Vec2 position) { return UIPool()->node().toLocal(position); }

std::vector<Vec2> MyFunction::GenerujLadnaSciezke(Vec2 start, Vec2 end) const {
    const float distance = glm::distance(start, end);
    const auto raised = [distance](Vec2 point) {
        return point + Vec2{0, distance / 5 + Random::range(0.f, distance * 0.1f)};
    };
    return {start, raised(start), raised(end), end};
}

void MyFunction::MoveObiektUIToOtherObiektUI(float duration, Ref<Node> moved, Ref<Node> from, Ref<Node> to,
                                             std::function<void()> onArrival) {
    const Vec2 start = canvasToScreen(from->position());
    const Vec2 end = canvasToScreen(to->position());
    logInfo("ScreenPozStart ({:.2f}, {:.2f})", start.x, start.y);
    logInfo("ScreenPozEnd ({:.2f}, {:.2f})", end.x, end.y);
    const auto moveTo = [this, moved](Vec2 screenPoint) {
        ScreenPozAnim = screenPoint;
        OnUpdatePoz(moved);
    };
    moveTo(start);
    const Tween move = tweenBetween(moved, start, end, duration, moveTo).ease(Ease::InOutQuad);
    if (onArrival) move.onComplete(moved, std::move(onArrival));
}

void MyFunction::OnUpdatePoz(Ref<Node> moved) { moved->setPosition(screenToCanvas(ScreenPozAnim)); }

void MyFunction::SetUiObiektToPozOtherObiekt(Ref<Node> moved, Ref<Node> other) {
    moved->setPosition(other->position());
}

}  // namespace oakhallow
