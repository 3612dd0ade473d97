/*
 * Dresses a box in a material: sprites, hit points, and effects for hurt and death. Upgrades enter
 * through SetPoziomUpgradu, which shares a block's level out among its boxes and rebuilds a box
 * only when needed. CreateWzmocninie then does the work, storing the material before the sprites
 * and effects are chosen by it.
 */
#include "castle/Box_Material.h"

#include "castle/Box.h"
#include "combat/Life_.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/MyFunction.h"

namespace oakhallow {

using enum RodzajMaterialu;

void Box_Material::onStart() {
    if (WlaczSamRodzajMatrailuwMaStart) CreateWzmocninie(JakiRodzajMaterialuUstawicNaStart, CzyMaBucRandomObroxony);
}

void Box_Material::CreateWzmocninie(RodzajMaterialu JakiMaterial, bool RandomOn) {
    // Seeding with the box's own number makes it draw the same sprites each time for the same
    // material and lists. The generator is shared, so it is reseeded from the clock at the end to
    // keep later draws from following that fixed sequence.
    if (!RandomOn) Random::seed(UnikleID);
    JakiRodzajMaterialu = JakiMaterial;
    Warstwa1->look.tint = Color::white();
    chooseSprites();
    if (const Ref<Box_Life> life = node().get<Box_Life>()) equip(*life);
    Random::reseedFromClock();
}

void Box_Material::chooseSprites() {
    const MaterialyDlaBoxa* looks = helper().MaterialyBoxDict.valueOr(JakiRodzajMaterialu);
    // A material without an entry keeps the present sprites and overlay.
    if (!looks) return;
    const bool overlaid = contains(std::array{DrewnoWzmacniane, CeglyWzmacniane, BetonWzmacniany}, JakiRodzajMaterialu);
    Warstwa1->sprite = Random::pick(looks->Sprajty);
    if (overlaid) Warstwa2->sprite = Random::pick(looks->Sprajty_W2);
    Warstwa2->node().setActive(overlaid);
}

void Box_Material::equip(Box_Life& life) const {
    // The hit points follow the reinforcement level, not the material, so the level must be set
    // before this runs and must have an entry in the table.
    life.LifeSkr->SetLife(helper().DamageMaterialInts.at(static_cast<std::size_t>(PoziomWzmocnieniaBoxa)));
    const auto use = [&](const Ref<EfektNaRozwalanie>& hurt, const Ref<EfektNaRozwalanie>& death) {
        life.EfektHurt = hurt;
        life.EfektNaDeath = death;
    };
    // The chain relies on the order of the enum: each test takes what the ones before it left. A
    // material beyond the last bound keeps the old effects.
    if (JakiRodzajMaterialu <= DrewnoWzmacniane) {
        use(EHurtWood, EDeathWood);
    } else if (JakiRodzajMaterialu <= KamienWzmacniany) {
        use(EHurtStone, EDeathStone);
    } else if (JakiRodzajMaterialu <= BetonWzmacniany) {
        use(EHurtMurowane, EDeathMurowane);
    } else if (JakiRodzajMaterialu <= MetalWzmacniany) {
        use(EHurtMetal, EDeathMetal);
    }
}

Ref<Node> Box_Material::SetPoziomUpgradu(int PoziomUpgraduKlocka, int IleBoxowWKlocku, int KtoryKlocekID) {
    constexpr int topLevel = static_cast<int>(MetalWzmacniany);
    const int blockLevel = std::clamp(PoziomUpgraduKlocka, 0, topLevel * IleBoxowWKlocku);
    OldPoziomWzmocBoxa = PoziomWzmocnieniaBoxa;
    // Spreads the level evenly, with higher-numbered boxes rising first. Level 6 over 4 boxes
    // numbered 0 to 3 gives 1, 1, 2, 2, which adds up to 6. The box count must not be zero.
    PoziomWzmocnieniaBoxa = (blockLevel + KtoryKlocekID) / IleBoxowWKlocku;
    // An empty result means that nothing changed. A box whose material is still None is built even
    // at an equal level.
    if (JakiRodzajMaterialu != None && PoziomWzmocnieniaBoxa == OldPoziomWzmocBoxa) return {};
    CreateWzmocninie(static_cast<RodzajMaterialu>(PoziomWzmocnieniaBoxa), false);
    return node();
}

void Set_ZJakiegoMatKlocek::onStart() {
    for (std::size_t i = 0; i < BoxMaterials.size(); ++i) {
        // The two lists are matched by index, so every box needs a material at its own place.
        BoxMaterials[i]->CreateWzmocninie(BoksyRodzMaterialu.at(i), false);
    }
}

}  // namespace oakhallow
