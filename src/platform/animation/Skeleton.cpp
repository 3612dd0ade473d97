/*
 * Draws sprites on bones that are posed anew for each request. The animator's layers are summed
 * into each bone's pose, steering adds its turns, and then each bone's transform is joined with
 * its parent's. Slots keep pointers into the rig's sprites for the current skin.
 */
#include "platform/animation/Skeleton.h"

#include <stdexcept>

#include "platform/animation/Animator.h"
#include "platform/render/Batch.h"

namespace oakhallow {

Skeleton::Skeleton(const Rig& rig) : rig_(&rig) { setSlotsToSetupPose(); }

void Skeleton::onCreate() { animator_ = node().get<Animator>(); }

bool Skeleton::setSkin(std::string_view name) {
    const int index = rig_->skinIndex(name);
    if (index == Rig::none) return false;
    skin_ = index;
    // The old pointers belong to the former skin's sprites, so each slot is looked up again.
    setSlotsToSetupPose();
    return true;
}

void Skeleton::setSlotsToSetupPose() {
    shown_.clear();
    // A missing part is stored as null, which keeps the indices equal to those of the rig's slots.
    for (const Slot& slot : rig_->slots()) shown_.push_back(rig_->attachment(skin_, slot, slot.attachment));
}

Rect Skeleton::localBounds() const {
    Rect all;
    for (const Sprite* part : shown_) {
        if (part) all = {glm::min(all.min, part->bounds().min), glm::max(all.max, part->bounds().max)};
    }
    return all;
}

bool Skeleton::setAttachment(std::string_view slot, const std::string& attachment) {
    const int index = rig_->slotIndex(slot);
    const Sprite* part = index == Rig::none ? nullptr : rig_->attachment(skin_, rig_->slots()[index], attachment);
    if (part) shown_[index] = part;
    return part != nullptr;
}

bool Skeleton::shows(std::string_view slot, const std::string& attachment) const {
    const int index = rig_->slotIndex(slot);
    // Without the null check, an empty slot would seem to show an attachment that the skin lacks,
    // as both are null.
    return index != Rig::none && shown_[index] &&
           shown_[index] == rig_->attachment(skin_, rig_->slots()[index], attachment);
}

float Skeleton::play(std::string_view animation, bool loop) {
    return node().get<Animator>()->playLooping(animation, loop);
}

void Skeleton::steer(std::string_view bone, Ref<Node> handle, float share) {
    // The name is resolved once, so an unknown bone throws here and not while drawing. Several
    // handles on one bone add up.
    steering_.push_back({knownBone(bone), handle, share});
}

Affine Skeleton::boneTransform(std::string_view bone) const {
    const int index = knownBone(bone);
    return pose()[index].fromSetup * Affine{.origin = rig_->joints()[index].position};
}

int Skeleton::knownBone(std::string_view name) const {
    const int index = rig_->boneIndex(name);
    if (index == Rig::none) throw std::invalid_argument("the skeleton has no bone \"" + std::string(name) + "\"");
    return index;
}

const std::vector<Skeleton::PosedBone>& Skeleton::pose() const {
    // One buffer serves all skeletons and saves an allocation for each pose; the next call
    // overwrites it.
    static std::vector<PosedBone> bones;
    bones.assign(rig_->joints().size(), {});

    for (const Animator::Layer& layer : animator_ ? animator_->layers() : std::array<Animator::Layer, 2>{}) {
        if (!layer.clip) continue;
        const std::vector<int>& moved = rig_->bonesMovedBy(*layer.clip);
        for (std::size_t i = 0; i < moved.size(); ++i) {
            const Track& track = layer.clip->tracks[i];
            if (moved[i] != Rig::none) bones[moved[i]].pose.add(track.channel, track.valueAt(layer.at), layer.weight);
        }
    }
    for (const auto& [bone, handle, share] : steering_) {
        if (handle) bones[bone].pose.angle += deltaAngle(0, handle->localRotation()) * share;
    }

    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto& [parent, joint] = rig_->joints()[i];
        auto& [pose, fromSetup] = bones[i];
        fromSetup = Affine::of(joint + pose.offset / artPixelsPerUnit, pose.angle, pose.scale);
        // Makes the bone turn and grow about its joint instead of the drawing's origin. With the
        // joint at (0, 2) and scale 2, the origin becomes (0, 2) - (0, 4) = (0, -2), and the joint
        // maps back to (0, 2).
        fromSetup.origin -= fromSetup.vector(joint);
        if (parent == Rig::none) continue;
        // The parent comes earlier in the list, so its transform is already complete.
        fromSetup = bones[parent].fromSetup * fromSetup;
        // A hidden parent hides all bones below it.
        pose.shown = std::min(pose.shown, bones[parent].pose.shown);
    }
    return bones;
}

void Skeleton::draw(Batch& batch) const {
    const std::vector<PosedBone>& bones = pose();
    for (std::size_t slot = 0; slot < shown_.size(); ++slot) {
        const PosedBone& bone = bones[rig_->boneOfSlot(slot)];
        if (shown_[slot] && bone.pose.isShown()) batch.placed(*shown_[slot], bone.fromSetup);
    }
}

void BoneFollower::onLateFrame() {
    // Only place and turn are passed on; the bone's scale and visibility do not reach the node.
    const Affine place = skeleton->boneTransform(bone);
    node().setLocalPosition(place.origin);
    node().setLocalRotation(angleOf(place.xAxis));
}

}  // namespace oakhallow
