/*
 * Keeps the table of slots through which a `Ref` finds its object. An object occupies a slot while
 * it lives, and its destructor raises the slot's generation, so older ids stop matching. To copy a
 * tree, `allotCopyOf` must have run for its objects before the copying starts; `translate` and the
 * copy constructor then agree on the ids.
 */
#include "platform/scene/Ref.h"

#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"

namespace oakhallow {
namespace {

using detail::ObjectId;
using detail::ObjectSlot;

// Stands in for slot 0 until the table exists, so an empty `Ref` can be tested before any object
// is made.
ObjectSlot emptySlot;

struct SlotTable {
    std::vector<ObjectSlot> slots{1};
    std::vector<std::uint32_t> free;
    std::vector<std::uint32_t> beingCopied;
};

SlotTable& table() {
    static auto* table = new SlotTable;  // Never freed: static `Ref`s may be tested until the very end.
    return *table;
}

ObjectId idOfSlot(std::uint32_t slot) { return {slot, detail::objectSlots[slot].generation}; }

std::uint32_t takeSlot() {
    SlotTable& t = table();
    if (t.free.empty()) {
        t.slots.emplace_back();
        // Growing may move the array, so the shared pointer must be renewed, and no reference to a
        // slot may be held across `takeSlot`.
        detail::objectSlots = t.slots.data();
        return static_cast<std::uint32_t>(t.slots.size() - 1);
    }
    const std::uint32_t slot = t.free.back();
    t.free.pop_back();
    return slot;
}

ObjectId occupy(std::uint32_t slot, Object* object) {
    detail::objectSlots[slot].object = object;
    return idOfSlot(slot);
}

}  // namespace

ObjectSlot* detail::objectSlots = &emptySlot;
bool detail::copyingTree = false;

detail::TreeCopy::~TreeCopy() {
    for (const std::uint32_t slot : table().beingCopied) objectSlots[slot].copySlot = 0;
    table().beingCopied.clear();
    copyingTree = false;
}

void detail::TreeCopy::allotCopyOf(const Object& original) {
    const std::uint32_t copySlot = takeSlot();
    objectSlots[original.objectId().slot].copySlot = copySlot;
    table().beingCopied.push_back(original.objectId().slot);
}

ObjectId detail::TreeCopy::translate(ObjectId id) {
    const ObjectSlot& slot = objectSlots[id.slot];
    // The generation check keeps a stale id from being led to the copy of a later object in the
    // same slot.
    return slot.copySlot != 0 && slot.generation == id.generation ? idOfSlot(slot.copySlot) : id;
}

void detail::throwEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("followed an empty reference to " + typeName(pointerType));
}

Object::Object() : id_(occupy(takeSlot(), this)) {}

Object::Object(const Object& original) {
    const std::uint32_t allotted = detail::objectSlots[original.id_.slot].copySlot;
    id_ = occupy(allotted != 0 ? allotted : takeSlot(), this);
}

Object::~Object() {
    ObjectSlot& slot = detail::objectSlots[id_.slot];
    slot.object = nullptr;
    // An id {7, 2} goes stale here; the next object in slot 7 gets {7, 3}.
    ++slot.generation;
    table().free.push_back(id_.slot);
}

}  // namespace oakhallow
