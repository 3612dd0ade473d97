/*
 * Gives a character its random look and lets other code set its skin, slots, face and animation.
 * Enabling starts a routine that waits one frame, then picks unless `NieLosuj` was set meanwhile.
 * The result goes to the skeleton, to the `Wybrane` fields and to a unit on the same node.
 */
#include "inhabitants/LosujSkinSkel.h"

#include "combat/Rycerz.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"

namespace oakhallow {

void LosujSkinSkel::onEnable() { start(PoczChwikle()); }

Routine LosujSkinSkel::PoczChwikle() {
    co_await nextFrame();
    if (NieLosuj || Skins.empty()) co_return;

    SetSkin(Random::pick(Skins));
    // One index serves both lists, so front and back hair match. With index 3 and only two back
    // styles, the back hair is left alone.
    const auto style = static_cast<std::size_t>(Random::range(0, countOf(WlosyZestaw)));
    if (style < WlosyZestaw.size()) {
        WybraneWlosy = WlosyZestaw[style];
        TurnOnPlaceHolder(frontHairSlot, WybraneWlosy);
    }
    if (style < WlosyTylZestaw.size()) {
        WybraneWlosyTyl = WlosyTylZestaw[style];
        TurnOnPlaceHolder(backHairSlot, WybraneWlosyTyl);
    }
    if (const auto unit = node().get<Rycerz>()) {
        // A skeleton scaled 0.6 gives its corpse 0.6 / 0.4 = 1.5.
        unit->SkalaZwlok = SkeletonMecanimSkr->node().localScale().x / usualScale;
        unit->SkinName = WybranySkin;
    }
}

void LosujSkinSkel::SetSkin(const std::string& SkinName) {
    if (!SkeletonMecanimSkr->setSkin(SkinName)) logWarning("There is no skin \"{}\"", SkinName);
    // Read back from the skeleton, so a refused name is not recorded.
    WybranySkin = SkeletonMecanimSkr->skin();
}

void LosujSkinSkel::TurnOnPlaceHolder(const std::string& PlaceHolder, const std::string& attachmentName) {
    if (attachmentName.empty() || !SkeletonMecanimSkr->hasSlot(PlaceHolder)) return;
    if (!SkeletonMecanimSkr->setAttachment(PlaceHolder, attachmentName)) {
        logWarning("Załącznik {} nie istnieje!", attachmentName);
    }
}

void LosujSkinSkel::SetMina(JakaMina Mina) {
    constexpr const char* names[] = {"Normalna", "Przestraszona", "Zla", "VeryHappy"};
    TurnOnPlaceHolder(faceSlot, names[static_cast<int>(Mina)]);
}

void LosujSkinSkel::PlayAnim(const std::string& AnimName, float Time) {
    if (!AnimatorSkr) AnimatorSkr = SkeletonMecanimSkr->node().get<Animator>();
    AnimatorSkr->crossFade(AnimName, 0.1f, Time);
}

}  // namespace oakhallow
