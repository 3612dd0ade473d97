#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Animator;
class Skeleton;

/// A character's looks: picks a skin and a hairstyle whenever it is switched on, and sets its face and animation.
class LosujSkinSkel : public Component {
public:
    /// A facial expression: normal, frightened, angry, very happy.
    enum class JakaMina { Normalna = 0, Przestraszona = 1, Zla = 2, VeryHappy = 3 };

    static constexpr const char* frontHairSlot = "wlosy";
    static constexpr const char* backHairSlot = "wlosy_tyl";
    static constexpr const char* faceSlot = "Twarz";
    /// The scale of a skeleton's node at which its corpse has scale 1.
    static constexpr float usualScale = 0.4f;

    Ref<Skeleton> SkeletonMecanimSkr;
    Ref<Animator> AnimatorSkr;                ///< Found beside the skeleton when empty.
    std::vector<std::string> Skins;           ///< The skins to pick from.
    std::vector<std::string> WlosyZestaw;     ///< The front hair to pick from.
    std::vector<std::string> WlosyTylZestaw;  ///< The back hair that goes with each; may be empty.
    std::string WybranySkin;                  ///< The skin in use.
    std::string WybraneWlosy;                 ///< The front hair picked.
    std::string WybraneWlosyTyl;              ///< The back hair picked.
    bool NieLosuj = false;                    ///< The look is given from outside; pick none.

    /// An unknown skin is logged and changes nothing.
    void SetSkin(const std::string& SkinName);
    /// Shows an attachment in a slot.
    void TurnOnPlaceHolder(const std::string& PlaceHolder, const std::string& attachmentName);
    /// Pulls a face.
    void SetMina(JakaMina Mina);
    /// Fades to an animation, starting a fraction `Time` into it.
    void PlayAnim(const std::string& AnimName, float Time);

private:
    void onEnable() override;
    /// Gives the spawner a frame to set a look, then picks one.
    Routine PoczChwikle();
};

}  // namespace oakhallow
