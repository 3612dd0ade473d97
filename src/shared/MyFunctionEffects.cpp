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

// Borrows a copy from the "Part" pool and books its return after one duration of the system. The
// result is therefore on loan: after that time the same object may be playing for someone else.
Ref<ParticleSystem> playParticles(Vec2 position, Ref<Node> particles, std::optional<Color> color) {
    // Must come first, as the next line dereferences the pool without checking it.
    helper().CzyJesPoolaPartilki();
    Pool& pool = *Pool::named("Part");
    const Ref<Node> spawned = pool.spawn(particles, position);
    const Ref<ParticleSystem> system = spawned->get<ParticleSystem>();
    // Set before `play`, so that the first particles already have the colour.
    if (color) system->startColor = *color;
    system->play();
    pool.despawn(spawned, system->settings.duration);
    return system;
}

/// Kills what stands in a cell on those layers; with a tag, only what carries it.
void crush(Vec2 cell, LayerMask layers, const std::string& tag = {}) {
    constexpr std::size_t mostVictims = 40;
    constexpr int damage = 1000;
    // A little smaller than the cell, so that something in a neighbouring cell that merely touches
    // the border is not hit.
    const Vec2 size{0.9f * World::instance->CelSize};
    for (Ref<Collider> collider : Physics::overlapBox(cell, size, layers, mostVictims)) {
        // Checked for each collider as its turn comes, because the damage dealt to an earlier
        // victim may have removed or stopped a later one.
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

void MyFunction::SpamPartikle(Vec2 Poz, Ref<Node> PartiklePrefab) { playParticles(Poz, PartiklePrefab, {}); }

void MyFunction::SpamPartikleIKoloruj(Vec2 Poz, Ref<Node> PartiklePrefab, Color Kolor) {
    playParticles(Poz, PartiklePrefab, Kolor);
}

Ref<ParticleSystem> MyFunction::SpamPartAndGetPartObj(Vec2 Poz, Ref<Node> PartiklePrefab) {
    return playParticles(Poz, PartiklePrefab, {});
}

void MyFunction::SpamSoftDym(Vec2 Poz, Color Kolor) { playParticles(Poz, SoftDym, Kolor); }

// The spawn call passes just the prefab and a position, so the target and the pool name are left
// in fields. They are set before spawning, and the next coin overwrites them.
void MyFunction::SpamUiFlyCoin(Vec2 WorldPoz, Ref<Camera> CameraWorld, Ref<UiRect> PanelWKtorymBedaFlyMonety,
                               const std::string& NazwaPooli, Ref<Node> CoinPrefabb) {
    TempUiCelPoz = PozUI(UIRogLewy()->node().position());
    CoinUIFlyPrefPoolName = NazwaPooli;
    // Goes from world to screen, from screen to canvas, and then into the panel's own coordinates.
    TempPozNaErkanie = PanelWKtorymBedaFlyMonety->node().toLocal(screenToCanvas(CameraWorld->worldToScreen(WorldPoz)));
    // This pool must already exist; unlike "Part", it is not created on demand.
    Pool::named(NazwaPooli)->spawn(CoinPrefabb, TempPozNaErkanie);
}

void MyFunction::SpamHitPoints(int Ile, Vec2 Poz, Ref<Node> target) {
    // These three fields carry the arguments, since the spawn call has no room for them. They hold
    // one hit at a time and must be written before the spawn.
    StartPozHitPoint = Poz;
    HitPointsTemp = Ile;
    TargetForHitPoints = target;
    Pool::named("GUI")->spawn(PrefabHitPoints_Red);
}

// Questions about the world

const std::vector<Ref<Node>>& MyFunction::FindAllObjectsInLayerMask(const std::vector<Ref<Node>>& ListaEnemy,
                                                                    LayerMask ToCoWidze, LayerMask MaskaWrogow,
                                                                    Vec2 MyPoz, float JakDalekoWidzi) {
    // The result is a member that is reused, so the returned reference shows the next call's
    // findings once this runs again. Copy it to keep it.
    std::vector<Ref<Node>>& inSight = ListObjektowKtorzySaWDystansieIwLiniiWidzenia;
    inSight.clear();
    Physics::SightLines sight(MyPoz, ToCoWidze, MaskaWrogow);
    for (const Ref<Node>& candidate : ListaEnemy) {
        if (!candidate) continue;
        const Vec2 towards = candidate->position() - MyPoz;
        // A candidate at exactly the sight distance is out of range. This cheap test also saves a
        // ray.
        if (glm::length(towards) >= JakDalekoWidzi) continue;
        if (sight.reachTarget(towards, JakDalekoWidzi)) inSight.push_back(candidate);
    }
    return inSight;
}

// Two points matter here: range and line of sight are measured from `MyPoz`, but nearness is
// measured from `place`. Gives an empty reference if nobody qualifies.
Ref<Node> MyFunction::nearestInSight(const std::vector<Ref<Node>>& ListaEnemy, LayerMask ToCoWidze,
                                     LayerMask MaskaWrogow, Vec2 MyPoz, float JakDalekoWidzi, Vec2 place) {
    Physics::SightLines sight(MyPoz, ToCoWidze, MaskaWrogow);
    Ref<Node> nearest;
    float shortest = infinity;
    for (const Ref<Node>& candidate : ListaEnemy) {
        if (!candidate || !candidate->isActive()) continue;
        const Vec2 towards = candidate->position() - MyPoz;
        if (glm::length(towards) >= JakDalekoWidzi) continue;
        // No ray for one that could not be chosen: the first of the nearest is.
        const float distance = glm::distance(place, candidate->position());
        // On a tie the earlier candidate stays. Written as a negation, the test also turns away a
        // distance that is not a number.
        if (!(distance < shortest)) continue;
        if (sight.reachTarget(towards, JakDalekoWidzi)) {
            nearest = candidate;
            shortest = distance;
        }
    }
    return nearest;
}

Vec2 MyFunction::PozNaEkranieX(Vec2 Poz) { return WorldCamera()->worldToViewport(Poz); }

bool MyFunction::PozNaGridzie(Vec2 Poz) const { return static_cast<bool>(World::instance->cellAt(Poz)); }

bool MyFunction::CzyMoznaBudowacDrabine(Vec2 PozDol, Vec2 PozGora) const {
    if (glm::distance(PozDol, PozGora) < shortestLadder) return false;
    // Looks half a unit below the top: for a top at y = 4 the cell at y = 3.5 decides. Having no
    // cell there allows the ladder; an existing cell must be `zajety` and have no
    // `ZaczepionaDrabina`.
    const Ref<TileInfo> hook = World::instance->cellAt(PozGora - Vec2{0, 0.5f});
    return !hook || (hook->zajety && !hook->ZaczepionaDrabina);
}

void MyFunction::WykrywanieRzeczyDoZabiciaGdyKlockOsadzony(Vec2 PozTemp) {
    // Passing the tag limits this to nodes marked as crushable by a block, whereas the method
    // below takes whatever is on its layers.
    crush(PozTemp, BodyToKillGdyWKlockOsadzony, Tag::CrushedByBlock);
}

void MyFunction::WykrywanieRzeczyDoZabiciaPodKlockiem(Vec2 PozTemp) { crush(PozTemp, BodyToKillGdyWcisnietyWKlocka); }

// Moves across the canvas

Vec2 MyFunction::PozUI(Vec2 UIPoz) { return UIPool()->node().toLocal(UIPoz); }

// Gives four points: both ends unchanged and, between them, a raised copy of each. The lift is a
// fifth to three tenths of the distance, so 2 to 3 units over a distance of 10. Each copy draws
// its own random part, which varies the curve.
std::vector<Vec2> MyFunction::GenerujLadnaSciezke(Vec2 StartPoz, Vec2 EndPoz) const {
    const float distance = glm::distance(StartPoz, EndPoz);
    const auto raised = [distance](Vec2 point) {
        return point + Vec2{0, distance / 5 + Random::range(0.f, distance * 0.1f)};
    };
    return {StartPoz, raised(StartPoz), raised(EndPoz), EndPoz};
}

// The move is worked out in screen coordinates and turned back into canvas coordinates at every
// step.
void MyFunction::MoveObiektUIToOtherObiektUI(float Time, Ref<Node> TargetToAnim, Ref<Node> UIObiektPoz1,
                                             Ref<Node> UIObiektPoz2, std::function<void()> NaKoniecAnimacji) {
    const Vec2 start = canvasToScreen(UIObiektPoz1->position());
    const Vec2 end = canvasToScreen(UIObiektPoz2->position());
    logInfo("ScreenPozStart ({:.2f}, {:.2f})", start.x, start.y);
    logInfo("ScreenPozEnd ({:.2f}, {:.2f})", end.x, end.y);
    // `ScreenPozAnim` is shared by all moves, but each step writes it immediately before
    // `OnUpdatePoz` reads it, so moves running side by side do not mix.
    const auto moveTo = [this, TargetToAnim](Vec2 screenPoint) {
        ScreenPozAnim = screenPoint;
        OnUpdatePoz(TargetToAnim);
    };
    // Puts the object at the start at once, so it does not wait in its old place for the first
    // step of the tween.
    moveTo(start);
    const Tween move = tweenBetween(TargetToAnim, start, end, Time, moveTo).ease(Ease::InOutQuad);
    if (NaKoniecAnimacji) move.onComplete(TargetToAnim, std::move(NaKoniecAnimacji));
}

void MyFunction::OnUpdatePoz(Ref<Node> TargetToAnim) { TargetToAnim->setPosition(screenToCanvas(ScreenPozAnim)); }

void MyFunction::SetUiObiektToPozOtherObiekt(Ref<Node> TargetToAnim, Ref<Node> UIObiektPoz2) {
    TargetToAnim->setPosition(UIObiektPoz2->position());
}

}  // namespace oakhallow
