#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/Clip.h"
#include "platform/render/Sprite.h"

namespace oakhallow {

/// A joint that parts of a drawing turn about.
struct Bone {
    std::string name;
    std::string parent;  ///< Listed earlier; empty for the root.
    Vec2 joint{0, 0};    ///< In the drawing: pixels from its pivot, y down.
};

/// A place on a bone that shows one attachment at a time.
struct Slot {
    std::string name;
    std::string bone;
    std::string attachment = {};  ///< What it shows in the setup pose; empty is the part named like the slot.
};

/// One look of a rig: the art files whose parts fill its slots, all drawn in place in the setup pose. The part
/// `<g id="hat">` is the plain attachment of the slot "hat", and `<g id="hat.Crown">` its attachment "Crown".
struct Skin {
    std::string name;
    std::vector<std::string> files;
};

/// What the skeletons of one kind share. It lives for the whole process.
class Rig {
public:
    static constexpr int none = -1;

    struct Joint {
        int parent = none;
        Vec2 position{0, 0};  ///< In the skeleton's own units, y up.
    };

    /// Slots are listed from back to front. The first skin is the default.
    Rig(const std::vector<Bone>& bones, std::vector<Slot> slots, const std::vector<Skin>& skins);

    // Each is `none` for an unknown name.
    int boneIndex(std::string_view name) const;
    int slotIndex(std::string_view name) const;
    int skinIndex(std::string_view name) const;

    const std::vector<Joint>& joints() const { return joints_; }
    const std::vector<Slot>& slots() const { return slots_; }
    int boneOfSlot(std::size_t slot) const { return slotBones_[slot]; }
    const std::string& skinName(int skin) const { return skinNames_.at(static_cast<std::size_t>(skin)); }
    /// Null if the skin has no such attachment.
    const Sprite* attachment(int skin, const Slot& slot, const std::string& name) const;
    /// The bone of each of the clip's tracks; `none` for a bone that this rig lacks.
    const std::vector<int>& bonesMovedBy(const Clip& clip) const;

private:
    std::vector<std::string> boneNames_;
    std::vector<Joint> joints_;
    std::vector<Slot> slots_;
    std::vector<int> slotBones_;
    std::vector<std::string> skinNames_;
    std::vector<std::unordered_map<std::string, Sprite>> parts_;  ///< For each skin, by the part's id.
    mutable std::unordered_map<const Clip*, std::vector<int>> bonesByClip_;
};

}  // namespace oakhallow
