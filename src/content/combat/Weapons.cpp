/*
 * Gives units what they need to fight and be hurt. addHittable puts life, a health bar, effects
 * and ailments on a unit's root, and addMelee adds a blow that the figure's animation switches on.
 * Both work from a team number, which selects the bar's colours, the trigger's layer and the mask
 * of foes. addCombat sets up what the whole scene shares: the push given by arrows and the shell
 * shown on the frozen.
 */
#include "content/combat/Weapons.h"

#include "combat/ArrowKont.h"
#include "combat/DamageController.h"
#include "combat/HealthBar.h"
#include "combat/HitTriggers.h"
#include "combat/ImpaktFiz.h"
#include "combat/ParametryBh.h"
#include "combat/Rycerz.h"
#include "combat/Shooters.h"
#include "content/combat/Parts.h"
#include "content/scenes/GameScene.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "effects/MySetColor.h"
#include "flow/GameMenager.h"
#include "platform/animation/Animator.h"
#include "shared/LayerMask_Var.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

Image& addBarFill(Node& bar, Color color) {
    Image& image = ui::image(bar, "combat/bar-fill", fill(4), color);
    // The fill has to stretch over the whole bar, whatever the proportions of its sprite.
    image.keepAspect = false;
    image.fill = Image::Fill::Horizontal;
    return image;
}

Ref<Node> healthBar(int team) {
    const bool friendly = team == Team::Castle;
    // The name differs by side, because each side has a template with its own colour.
    return makeTemplate(friendly ? "FriendHealthBar" : "FoeHealthBar", [&](Node& root) {
        ui::place(root, {.size = {66, 18}});
        ui::image(root, "combat/bar-back", fill());
        auto& bar = root.add<HealthBar>();
        bar.foregroundImageWhite = addBarFill(root, ui::white);
        bar.foregroundImage = addBarFill(root, friendly ? ui::green : Color::hex(0xff6b57));
        bar.HPlayera = friendly;
    });
}

Ref<Node> iceShell() {
    return makeTemplate("IceShell", [](Node& root) {
        root.setLayer(Layer::Effects);
        addPicture(root, "Ice", "combat/ice-shell", {0, -Site::cell / 2}, 0, SortingLayer::Foreground);
        addParticles(root, Particles::Frost);
    });
}

}  // namespace

// `colour` may be null. Arrows then hang from the root, and the unit gets no DamageController.
HittableParts addHittable(Node& root, MySetColor* colour, const Hittable& hittable) {
    auto& life = root.add<Life_>();
    life.LifeMax = life.LifeT = hittable.life;
    // A bar height of 0 means that no bar is shown, though the template is still assigned.
    life.ShowHealthBar = hittable.barHeight > 0;
    life.PozBar = root;
    life.OfsetBar = hittable.barHeight;
    life.HealthBarPref = healthBar(hittable.team);

    auto& unit = root.add<Rycerz>();
    unit.LifeSkr = life;
    unit.MyId = hittable.team;
    unit.CoinNagroda = hittable.coins;
    unit.MySetColorSkr = colour;
    unit.SpamujZwloki = static_cast<bool>(hittable.corpse);
    unit.Zwloki = hittable.corpse;
    unit.SpamPozZwloki = root;
    unit.EfektNaDamageT = addChildEffect(root, hittable.machine ? Fx::MachineHit : Fx::UnitHurt);
    unit.EfektNaDeathT = addChildEffect(root, hittable.machine ? Fx::MachineBreak : Fx::UnitDeath);
    root.add<ArrowKont>().Kontenter = colour ? colour->node() : root;
    // Machines stop here: they have no cries of pain or death and no ailments.
    if (hittable.machine) return {life, unit};

    unit.AudioHurt = sound(Sfx::Hurt);
    unit.AudioDeath = sound(Sfx::Death);
    if (colour) {
        auto& ailments = root.add<DamageController>();
        ailments.MySetColor = colour;
        // Looked up at this moment, so ParametryBh has to be on the root before addHittable is
        // called.
        ailments.ParametryBhSkr = root.get<ParametryBh>();
        unit.DamageControllerSkr = ailments;
    }
    return {life, unit};
}

// The swing script sits on the container and not on the blow, because the blow is inactive between
// strikes and must be switched on from outside.
Node& addMelee(Node& container, Animator& animator, const Melee& melee) {
    Node& blow = container.addChild("Blow");
    blow.setLayer(shotLayer(melee.team));
    blow.setActive(false);
    // Reaches to the left, the way figures point. With a reach of 0.85 the box is centred at x =
    // -0.425 and covers 0 to -0.85, and the hit effect sits at -0.68.
    blow.add<Collider>().box({melee.reach, melee.height}, {-melee.reach / 2, 0}).asTrigger();
    auto& hit = blow.add<HitOnTriger>();
    hit.MyId = melee.team;
    hit.layerMask = foesOf(melee.team);
    hit.Damage = melee.damage;
    hit.Odrzut = melee.knockback;
    hit.RodzajObrazen = melee.kind;
    hit.EfektNaTakeHitPrefab = addEffect(blow.addChild("Tip", {-melee.reach * 0.8f, 0}), Fx::SwordHit);
    hit.EfektNaTakeHitPrefab->UzyjSwojejPozycji = true;

    auto& swing = container.add<OnFireWlaczHitTriger>();
    swing.AudioFire = sound(Sfx::SwordSwing);
    swing.TrigerDOWlaczenia = blow;
    animator.on("Fire", swing, &OnFireWlaczHitTriger::Fire);
    return blow;
}

void addCombat(GameScene& scene) {
    // Static because ImpaktFiz keeps a pointer to it, which must stay valid after this function
    // returns.
    static const LayerMask_Var pushed{maskOf(Layer::Enemy, Layer::Debris)};
    auto& push = scene.world.addChild("ArrowPush").add<ImpaktFiz>();
    push.MaskaNaCoReaguje = &pushed;
    push.Radius = 0.6f;
    push.ForceToApply = 1.6f;
    scene.game.ImpaktFizzSkr = push;
    helper().FrozenPartikle = iceShell();
}

}  // namespace oakhallow
