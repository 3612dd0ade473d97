/*
 * Holds the shared pieces from which shots, bombs and balls are put together. Each builder adds
 * nodes and components to the node it is given, and those that return a reference let the caller
 * tune the result afterwards. The team number decides two things together: shotLayer gives the
 * layer of the side's own triggers, and foesOf the mask of what they may hit. A ball needs both a
 * solid collider and a hit trigger, so these sit on separate nodes with separate layers, whereas a
 * shot from addShotBody is a trigger alone.
 */
#include "content/combat/Parts.h"

#include "audio/SoundHooks.h"
#include "combat/Balls.h"
#include "combat/HitTriggers.h"
#include "combat/SetParamFromStoreItems.h"
#include "content/catalogue/Catalogue.h"
#include "content/sounds/Sounds.h"
#include "effects/ParticleHooks.h"
#include "flow/LevelSwitches.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"

namespace oakhallow {

namespace {

/// A ball's trigger sticks out this far, so that it touches what the ball bounces off.
constexpr float triggerMargin = 0.09f;

// The trigger is a child because a node has one layer: the parent stays on Layer::Ball for its
// solid collider while this one counts as a shot of its side. The caller still has to add the
// collider.
Node& addTrigger(Node& parent, int team) {
    Node& trigger = parent.addChild("Trigger");
    trigger.setLayer(shotLayer(team));
    return trigger;
}

}  // namespace

int shotLayer(int team) { return team == Team::Castle ? Layer::PlayerShot : Layer::EnemyShot; }

LayerMask foesOf(int team) { return team == Team::Castle ? Mask::Enemies : Mask::Castle; }

Node& addPicture(Node& parent, const std::string& name, const std::string& art, Vec2 at, int order,
                 SortingLayer layer) {
    Node& picture = parent.addChild(name, at);
    addSprite(picture, art, layer, order);
    return picture;
}

EfektNaRozwalanie& addChildEffect(Node& parent, Fx effect) { return addEffect(parent.addChild("Effect"), effect); }

void expireAfter(Node& root, float seconds) { root.add<UsunZPooliPoCzasie>().TimeToDespawen = seconds; }

// Sets only the item and the weapon nodes. Callers fill in further fields through the returned
// reference, and may replace the weapon list as the giant does.
SetParamFromStoreItems& addItemStats(Node& root, ItemsName item, std::vector<Ref<Node>> weapons) {
    auto& stats = root.add<SetParamFromStoreItems>();
    stats.St = storeItem(item);
    stats.ObjWithISetDamage = std::move(weapons);
    return stats;
}

Body& addBall(Node& root, const Ball& ball) {
    root.setLayer(Layer::Ball);
    addPicture(root, "Picture", ball.art, {0, 0}, 0, SortingLayer::Foreground);
    Body& body = root.add<Body>();
    body.gravityScale = ball.gravity;
    root.add<Collider>().circle(ball.radius).material = {.friction = 0.3f, .bounciness = 0.25f};

    auto& bounce = root.add<OnCollisionPlaySound>();
    bounce.SoundToPlay = sound(Sfx::StoneSmall);
    bounce.Vel = 0.5f;
    bounce.MinVelToPlay = 2;

    Node& trigger = addTrigger(root, ball.team);
    // With the default radius of 0.11 the trigger reaches 0.20. At the same size as the solid
    // collider it would barely meet what the ball has just bounced off.
    trigger.add<Collider>().circle(ball.radius + triggerMargin).asTrigger();
    auto& shot = root.add<KulaArmatnia>();
    // The scripts on the root and on the trigger refer to each other and share the one body, so
    // both must exist before the links are complete.
    shot.Rig = body;
    shot.Triger = trigger;
    shot.EfektNaRozwalanie = addChildEffect(root, ball.shatter);
    auto& hit = trigger.add<TrigerKulaArmatnia>();
    hit.RzeczyKtoreAtakuje = foesOf(ball.team);
    hit.Rig = body;
    hit.KulaArmatniaSkr = shot;
    expireAfter(root, ball.lifetime);
    return body;
}

void addShotBody(Node& root, int team, float radius) {
    root.setLayer(shotLayer(team));
    root.add<Body>().type = BodyType::Kinematic;
    root.add<Collider>().circle(radius).asTrigger();
}

SpamOnTriger& addBurst(Node& root, LayerMask mask, Fx effect) {
    auto& burst = root.add<SpamOnTriger>();
    burst.WarstwaKolizji = mask;
    burst.EfektNaTiger = addChildEffect(root, effect);
    return burst;
}

// The name joins the art with impulse.x, which tells the two thrown lumps of a mud ball apart:
// "combat/mud-blob -1.5" and "combat/mud-blob 1.5".
Ref<Node> stickyLump(const std::string& art, Vec2 impulse) {
    return makeTemplate(fmt::format("{} {}", art, impulse.x), [&](Node& root) {
        // A zero impulse means a puddle that already lies on the ground: full size, set slightly
        // lower, with a trigger 0.6 wide. A thrown lump is drawn at 0.7 and its trigger is 0.2
        // wide.
        const bool thrown = impulse != Vec2{0, 0};
        root.setLayer(Layer::Ball);
        addPicture(root, "Picture", art, {0, thrown ? 0 : -0.05f}, 0, SortingLayer::Foreground)
            .setLocalScale(thrown ? 0.7f : 1);
        // Without rotation the wide, low trigger box stays level while the round collider lands.
        root.add<Body>().fixedRotation = true;
        root.add<Collider>().circle(0.06f).material.friction = 2;
        root.add<ForceImplusOnEnable>().ForceToAdd = impulse;

        Node& trigger = addTrigger(root, Team::Castle);
        trigger.add<Collider>().box({thrown ? 0.2f : 0.6f, 0.25f}, {0, 0.05f}).asTrigger();
        trigger.add<SmolaTriger>().MaskaWrogow = Mask::GroundEnemies;
        root.add<KulkoSmola>().Triger = trigger;
        expireAfter(root, 2);
    });
}

}  // namespace oakhallow
