/*
 * Wakes two kinds of castle window when their block is placed. The tar attack passes through
 * several hands: the routine raises a flag for the animator, the animation calls
 * `SmolaOkno::Atak()`, which starts the particles, and their collisions reach
 * `ParColis_Smola::land()`.
 */
#include "combat/Windows.h"

#include "audio/AudioEvent_.h"
#include "behaviour/TreeVariables.h"
#include "castle/Klocek.h"
#include "effects/EfektNaRozwalanie.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "shared/Actions.h"

namespace oakhallow {

namespace {
bool isVertical(Vec2 direction) { return std::abs(direction.y) > std::abs(direction.x); }
}  // namespace

// A window turned to (-1, 0) hangs upside down, so its y scale becomes -1; vertical views keep 1.
void OknoLucznik::SetRotation(Vec2 dir) { node().setLocalScale({1, !isVertical(dir) && dir.x < 0 ? -1 : 1}); }

void OknoLucznik::onEnable() {
    listen(KloceSkr->OnKlocekOsadzony, &OknoLucznik::KloceSkr_OnOsadzony);
    listen(Actions::ObrcamKlocek, &OknoLucznik::ObrcamKlocek);
    Bh->setEnabled(false);
}

void OknoLucznik::ObrcamKlocek() {
    const Vec2 view = node().right();
    SetRotation(view);
    IkonNieAktywny->setActive(isVertical(view));
}

void OknoLucznik::KloceSkr_OnOsadzony() {
    // The action is shared, so a placed window would otherwise keep reacting when later blocks
    // turn.
    Actions::ObrcamKlocek.unsubscribe(this);
    Bh->setEnabled(true);
    IkonNieAktywny->setActive(false);
    const Vec2 view = node().right();
    if (isVertical(view)) return Usun();
    (*Bh)[vars::Kierunek] = view.x < 0 ? -1 : 1;
}

void ParColis_Smola::land(Vec2 point) {
    if (Zesp) return;
    Zesp = battlePool()->spawn(PrefabBombaSmola, point);
    passDamage(Zesp.get(), Damage);
    // `exchange` sets the flag and returns its old value, so the sideways splashes come once until
    // `Atak()` clears it.
    if (std::exchange(ZespamowanaSmolaNaboki, true)) return;
    for (const Ref<Node>& splash : SmolaNaBoki) passDamage(battlePool()->spawn(splash, point), Damage);
}

void ParColis_Smola::onEnable() {
    listen(node().get<ParticleSystem>()->collided, [this](Ref<Node>, Vec2 point) { land(point); });
}

void SmolaOkno::Atak() {
    if (Efekt) Efekt->Rozwal(SpamPoz->position());
    if (SoundStart) SoundStart->PlayInPoz(node().position(), 2, 1);
    ParColis_SmolaSkr->ZespamowanaSmolaNaboki = false;
    Part->play();
}

void SmolaOkno::onEnable() { listen(KlocekSkr->OnKlocekOsadzony, &SmolaOkno::KlocekSkr_OnKlocekOsadzony); }

Routine SmolaOkno::StartSpamowanie() {
    while (true) {
        co_await seconds(Przerwa);
        Anim->setBool("Atak", true);
        // The flag stays up for one frame so that the animator can see it.
        co_await nextFrame();
        Anim->setBool("Atak", false);
    }
}

}  // namespace oakhallow
