/*
 * Keeps a castle box's state, takes its damage and shows its wear. A hit goes through TakeDamage,
 * which either plays the hurt feedback or breaks the box once, announcing it before Usun takes it
 * out of the castle. Breaking can draw in the rest of the block, and a box that still holds a cell
 * is removed by a routine of the world. Cracks follow the hit points through the life component's
 * change event.
 */
#include "castle/Box.h"

#include "audio/AudioEvent_.h"
#include "audio/Vibrator.h"
#include "castle/Klocek.h"
#include "castle/World.h"
#include "combat/Life_.h"
#include "effects/EfektNaRozwalanie.h"
#include "effects/MySetColor.h"
#include "platform/canvas/Text.h"
#include "shared/ExtRandom.h"

namespace oakhallow {

void playEffect(const Ref<EfektNaRozwalanie>& effect, Vec2 position) {
    if (effect) effect->Rozwal(position);
}

bool Box::isLoose() const { return node().layer() == Layer::Loose; }

void Box::PrzesuwajaMnie() {
    PrzesuwajaKlocek.raise();
    playEffect(EfektNaPrzesuwanie, node().position());
}

void Box::SkonczyliPrzesuwac() { playEffect(EfektNaskonczPrzesuwanie, node().position()); }

void Box::SetAsGrouded() { setGrounded(true); }

void Box::SetAsNoneGrouded() { setGrounded(false); }

void Box::setGrounded(bool grounded) {
    IsGrouded = grounded;
    if (GroudedIkon) GroudedIkon->setActive(grounded);
}

void Box::SetGrupa(int IdGrupa) {
    GroupId = IdGrupa;
    // The number is kept even when there is no label to show it.
    if (!Text) return;
    Text->setText(std::to_string(IdGrupa));
    Text->node().setActive(true);
}

void Box::onDestroy() {
    // The world may already be gone when the scene is torn down, so the cell is released only
    // while there is one.
    if (myTileInfo && World::instance) myTileInfo->Zwolnij(this);
}

int Box_Life::Life() const { return LifeSkr->LifeT; }

void Box_Life::TakeDamage(Ref<Node>, Vec2, int damage, Vec2, DamageKind) {
    LifeSkr->SetCurrentLife(Life() - damage);
    if (Life() > 0) {
        Vibrator::Vibrate(HapticPreset::LightImpact);
        if (MySetColor) MySetColor->ChangeKolorOverlayTween({1, 0, 0, 1}, 0.1f, 0, 0.1f);
        playEffect(EfektHurt, node().position());
    } else if (!std::exchange(Zabity, true)) {
        EfektRozwalania();
        Vibrator::Vibrate(HapticPreset::LightImpact);
        Usun();
    }
}

void Box_Life::EfektRozwalania() {
    BoxSkr->RozwalanieBoxa.raise();
    if (AudioDeath) AudioDeath->Play(2, 1);
    playEffect(EfektNaDeath, node().position());
}

void Box_Life::Usun() {
    if (BoxSkr->myTileInfo) takeBlockAlong();
    // The cell is tested again because taking the block along may have changed it.
    if (BoxSkr->myTileInfo) {
        World& world = *World::instance;
        world.start(world.RozwalBox(BoxSkr->MyPozNaGrid, world.ObsuwajCeglyWDolGlobal));
    } else {
        World::UsuwamBoxa(*BoxSkr);
    }
}

/// A block that stands or falls as a whole goes with its broken box.
void Box_Life::takeBlockAlong() {
    if (BoxSkr->RozsypJakoGrupaRig) {
        BoxSkr->MojKlocek->RozwalJakoGrupeRig();
    } else if (BoxSkr->PrzesuwajWszystkieRazemZKlockiem) {
        for (const Ref<Box>& other : BoxSkr->MojKlocek->livingBoxes()) {
            const Ref<Box_Life> life = other->node().get<Box_Life>();
            // A box broken here runs this same loop for its block. The Zabity flags stop the boxes
            // from hitting one another without end.
            if (life && !life->Zabity) life->TakeDamage(node(), {0, 0}, crushingDamage, {0, 0}, DamageKind::Pocisk);
        }
    }
}

void LifeDamage::onCreate() { IloscCrackow = countOf(CracksToTurnOn); }

void LifeDamage::onEnable() {
    // Interior back walls don't listen, so they show no new cracks.
    if (!MojBox->WnetrzeTlo) listen(LifeSkr->HelthChangeD, &LifeDamage::showCracks);
}

void LifeDamage::showCracks() {
    const float lost = 1 - static_cast<float>(LifeSkr->LifeT) / static_cast<float>(LifeSkr->LifeMax);
    const auto shown =
        std::ranges::count_if(CracksToTurnOn, [](const Ref<Node>& crack) { return crack->activeSelf(); });
    // With 12 of 20 hit points left, 0.4 is lost; of 5 cracks 2 should show, so if 1 does, 1 is
    // missing. After healing the number can be negative, and then the loop turns none on.
    int missing = roundToInt(lost * static_cast<float>(IloscCrackow)) - static_cast<int>(shown);
    if (missing == 0) return;
    // Shuffling makes the choice of the next cracks random.
    CracksToTurnOn = ExtRandom::Shuffle(CracksToTurnOn);
    for (const Ref<Node>& crack : CracksToTurnOn) {
        // The count drops only at hidden cracks, since the second test is skipped for those
        // already shown.
        if (!crack->activeSelf() && missing-- > 0) crack->setActive(true);
    }
}

}  // namespace oakhallow
