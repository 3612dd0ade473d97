#pragma once

#include <string>
#include <vector>

#include "platform/animation/Rig.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Node.h"

namespace oakhallow {

class Animator;

/// A cut-out figure: sprites on bones, moved by the `Animator` of its node. It is posed only when drawn or asked.
class Skeleton : public Drawable {
public:
    explicit Skeleton(const Rig& rig);

    /// Puts on a skin and returns every slot to the setup pose. False, and no change, for an unknown skin.
    bool setSkin(std::string_view name);
    const std::string& skin() const { return rig_->skinName(skin_); }

    bool hasSlot(std::string_view slot) const { return rig_->slotIndex(slot) != Rig::none; }
    /// False, and no change, if the skin has no such attachment for that slot.
    bool setAttachment(std::string_view slot, const std::string& attachment);
    bool shows(std::string_view slot, const std::string& attachment) const;

    /// Plays an animation from its start and returns its length in seconds.
    float play(std::string_view animation, bool loop);

    /// Turns a bone by a share of the local angle of `handle`, on top of what the animation does.
    void steer(std::string_view bone, Ref<Node> handle, float share = 1);
    /// Where a bone's joint is now and how it is turned, in the skeleton's own space.
    Affine boneTransform(std::string_view bone) const;

    void draw(Batch& batch) const override;
    /// Of the setup pose.
    Rect localBounds() const override;

private:
    struct Steering {
        int bone;
        Ref<Node> handle;
        float share;
    };
    struct PosedBone {
        Pose pose;
        Affine fromSetup;  ///< Takes a point of the drawing to where the bone has moved it.
    };

    void onCreate() override;
    void setSlotsToSetupPose();
    int knownBone(std::string_view name) const;
    /// Valid until any skeleton is posed again.
    const std::vector<PosedBone>& pose() const;

    const Rig* rig_;
    int skin_ = 0;
    std::vector<const Sprite*> shown_;  ///< For each slot; null is nothing.
    std::vector<Steering> steering_;
    Ref<Animator> animator_;
};

/// Keeps its node, a child of a skeleton's node, on one of that skeleton's bones.
class BoneFollower : public Component {
public:
    Ref<Skeleton> skeleton;
    std::string bone;

private:
    void onLateFrame() override;
};

}  // namespace oakhallow
