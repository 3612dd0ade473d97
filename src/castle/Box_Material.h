#pragma once

#include <vector>

#include "castle/RodzajMaterialu.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class Box_Life;
class EfektNaRozwalanie;
class SpriteRenderer;

/// The looks of one material.
struct MaterialyDlaBoxa {
    oakhallow::RodzajMaterialu RodzajMaterialu{};
    std::vector<Sprite> Sprajty;     ///< Variants of the box's face.
    std::vector<Sprite> Sprajty_W2;  ///< Variants of the reinforcement drawn over it.
};

/// Gives a box the look, hit points and effects of its material.
class Box_Material : public Component {
public:
    int UnikleID = 0;               ///< Seeds its choice among the material's looks.
    Ref<SpriteRenderer> Warstwa1;   ///< The face.
    Ref<SpriteRenderer> Warstwa2;   ///< The reinforcement.
    int OldPoziomWzmocBoxa = -1;    ///< The level before the last change.
    int PoziomWzmocnieniaBoxa = 0;  ///< The reinforcement level, 0 to 9, which decides the hit points.
    /// Hurt and break effects of wood, stone, masonry and metal.
    Ref<EfektNaRozwalanie> EHurtWood, EHurtStone, EHurtMurowane, EHurtMetal;
    Ref<EfektNaRozwalanie> EDeathWood, EDeathStone, EDeathMurowane, EDeathMetal;
    bool WlaczSamRodzajMatrailuwMaStart = false;                  ///< Take a fixed material before the first frame.
    RodzajMaterialu JakiRodzajMaterialuUstawicNaStart{};          ///< That material.
    bool CzyMaBucRandomObroxony = false;                          ///< Choose its look freely, not by `UnikleID`.
    RodzajMaterialu JakiRodzajMaterialu = RodzajMaterialu::None;  ///< The current material.

    /// Gives the box a material. Its hit points follow `PoziomWzmocnieniaBoxa`, not the material.
    void CreateWzmocninie(RodzajMaterialu JakiMaterial, bool RandomOn);
    /// Takes this box's share of its block's upgrade level. Answers the box's node if its look changed.
    Ref<Node> SetPoziomUpgradu(int PoziomUpgraduKlocka, int IleBoxowWKlocku, int KtoryKlocekID);

private:
    void onStart() override;
    void chooseSprites();
    void equip(Box_Life& life) const;
};

/// Gives each box of a block a fixed material before the first frame.
class Set_ZJakiegoMatKlocek : public Component {
public:
    std::vector<Ref<Box_Material>> BoxMaterials;
    std::vector<RodzajMaterialu> BoksyRodzMaterialu;  ///< One for each box.

private:
    void onStart() override;
};

}  // namespace oakhallow
