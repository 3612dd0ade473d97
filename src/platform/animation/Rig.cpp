/*
 * Turns the named bones, slots and skins of a drawing into index-based tables that many skeletons
 * can share. The constructor fills everything but the track table of a clip, which is made when
 * that clip is first asked for.
 */
#include "platform/animation/Rig.h"

#include <fmt/format.h>

#include <stdexcept>

namespace oakhallow {
namespace {

template <class List, class Projection = std::identity>
int indexIn(const List& list, std::string_view name, Projection nameOf = {}) {
    const auto found = std::ranges::find(list, name, nameOf);
    return found == list.end() ? Rig::none : static_cast<int>(found - list.begin());
}

}  // namespace

Rig::Rig(const std::vector<Bone>& bones, std::vector<Slot> slots, const std::vector<Skin>& skins)
    : slots_(std::move(slots)) {
    // Sees only the bones added so far, so a parent listed after its child throws. Posing relies
    // on this order: a parent's index is always below its child's.
    const auto knownBone = [this](const std::string& name) {
        const int index = boneIndex(name);
        if (index == none) throw std::invalid_argument("a rig names the unknown bone \"" + name + "\"");
        return index;
    };
    for (const Bone& bone : bones) {
        joints_.push_back({.parent = bone.parent.empty() ? none : knownBone(bone.parent),
                           .position = Vec2{bone.joint.x, -bone.joint.y} / artPixelsPerUnit});
        boneNames_.push_back(bone.name);
    }
    for (const Slot& slot : slots_) slotBones_.push_back(knownBone(slot.bone));
    for (const Skin& skin : skins) {
        skinNames_.push_back(skin.name);
        auto& parts = parts_.emplace_back();
        for (const std::string& file : skin.files) {
            // If two files of a skin hold the same part, the later file wins.
            for (const std::string& id : spriteParts(file)) parts[id] = sprite(fmt::format("{}#{}", file, id));
        }
    }
}

int Rig::boneIndex(std::string_view name) const { return indexIn(boneNames_, name); }
int Rig::slotIndex(std::string_view name) const { return indexIn(slots_, name, &Slot::name); }
int Rig::skinIndex(std::string_view name) const { return indexIn(skinNames_, name); }

const Sprite* Rig::attachment(int skin, const Slot& slot, const std::string& name) const {
    const auto& parts = parts_.at(static_cast<std::size_t>(skin));
    const auto found = parts.find(name.empty() ? slot.name : slot.name + "." + name);
    // The pointer stays valid as long as the rig, whose parts do not change after construction.
    return found == parts.end() ? nullptr : &found->second;
}

const std::vector<int>& Rig::bonesMovedBy(const Clip& clip) const {
    const auto [entry, isNew] = bonesByClip_.try_emplace(&clip);
    if (isNew) {
        // Unknown bones are stored too, so that entry i always belongs to track i. The table is
        // keyed by the clip's address and never rebuilt, so a clip must keep its place and its
        // tracks.
        for (const Track& track : clip.tracks) entry->second.push_back(boneIndex(track.target));
    }
    return entry->second;
}

}  // namespace oakhallow
