/*
 * Builds the templates of the things a player collects during a level. Wall and power-up bubbles
 * both come from `addBubble` and differ in their picture and in the gift that `PickUp` carries.
 * The site coin is just a pulsing picture with a sound: it has no body, collider or `PickUp`.
 */
#include "content/hud/PickUps.h"

#include "castle/PickUp.h"
#include "content/catalogue/Catalogue.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "data/ConsumbleInLevel.h"
#include "effects/Pulse.h"
#include "flow/LevelSwitches.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

void addPicture(Node& parent, const std::string& name, float scale, int order) {
    Node& picture = parent.addChild(name);
    picture.setLocalScale(scale);
    addSprite(picture, name, SortingLayer::Overlay, order).look.lit = false;
}

PickUp& addBubble(Node& root, const std::string& picture, ConsumbleInLevel* gift) {
    root.setLayer(Layer::PickUp);
    root.tag = Tag::PickUp;
    Body& body = root.add<Body>();
    body.fixedRotation = true;
    body.gravityScale = 0.5f;
    body.linearDamping = 0.5f;
    // The small solid circle does the bouncing; the larger one is a trigger, so its extra width
    // pushes nothing away.
    root.add<Collider>().circle(0.22f).material.bounciness = 0.5f;
    root.add<Collider>().circle(0.55f).asTrigger();  // Room for a finger.

    Node& look = root.addChild("Look");
    look.add<Pulse>();
    addPicture(look, "hud/bubble", 0.8f, 0);
    // The higher order puts the gift's picture over the bubble within the same sorting layer.
    addPicture(look, picture, 0.36f, 1);

    UsunZPooliPoCzasie& lifetime = root.add<UsunZPooliPoCzasie>();
    lifetime.TimeToDespawen = 20;
    lifetime.RandomTime = 2;

    PickUp& pickUp = root.add<PickUp>();
    pickUp.ZebranyKlocek = gift;
    pickUp.EfektNaZebranie = addEffect(root, Fx::PickUp);
    return pickUp;
}

}  // namespace

Ref<Node> wallPickUp(bool queued) {
    // Static because the bubble is given its address: it has to outlive this call and the making
    // of the template. Both wall templates share the one object.
    static ConsumbleInLevel anyWall{.ZwyklyKlocWall = true};
    return makeTemplate(queued ? "Queued wall pick-up" : "Wall pick-up", [queued](Node& root) {
        addBubble(root, "ui/bricks", &anyWall).WrzucDoListyOczekujacej = queued;
    });
}

Ref<Node> powerUpPickUp(ItemsName powerUp) {
    return makeTemplate(toString(powerUp) + " pick-up", [powerUp](Node& root) {
        // PowerUps1 has a picture of its own; the others share the gift.
        addBubble(root, powerUp == ItemsName::PowerUps1 ? "ui/bomb" : "ui/gift", consumable(powerUp));
    });
}

Ref<Node> siteCoin() {
    return makeTemplate("Site coin", [](Node& root) {
        root.setLayer(Layer::Effects);
        Node& look = root.addChild("Look");
        look.add<Pulse>().sound = sound(Sfx::Tick);
        addPicture(look, "ui/coin", 0.36f, 0);
    });
}

}  // namespace oakhallow
