#pragma once

#include <string>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Animator;
class AudioEvent_;
class Body;
class Collider;
class MySetColor;
class Skeleton;

/// A corpse: tumbles through the air and lies down, with a thud, where it lands.
class ZwlokiAnim : public Component {
public:
    AudioEvent_* SoundHitGr = nullptr;  ///< The thud.
    Ref<Body> rb;
    Ref<Animator> Anim;
    std::string AnimToStart = "FlyRot";  ///< The state in the air.
    std::string AnimHitGround = "HitGround";
    Ref<Skeleton> SkelAnim;
    Ref<MySetColor> MySetKolorSkr;  ///< Its colour control.
    LayerMask GroundLayer = 0;
    bool Ground = false;        ///< It lies on the ground.
    float RayDyst = 2;          ///< How far down it feels for the ground.
    Ref<Collider> MyKol;        ///< Its collider.
    float JakDlugoNaZiemi = 0;  ///< Seconds on the ground without a break.

    /// Dresses it like the unit that it was. An unknown skin changes nothing.
    void ChangeSkin(const std::string& SkinName);

private:
    void onEnable() override;
    /// Watches for the ground until the corpse has come to rest.
    Routine MyUpdate();
    bool feelsGround() const;
};

}  // namespace oakhallow
