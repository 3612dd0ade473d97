/*
 * Looks up members and objects in a graph, and numbers the objects added to it.
 */
#include "platform/storage/Nrbf.h"

#include <algorithm>

namespace oakhallow {

NrbfValue NrbfInstance::member(std::string_view name) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (layout->members[i].name == name) return values[i];
    }
    return {};
}

NrbfReference NrbfGraph::add(NrbfObject object) {
    // The first id is 1, and the max with 0 keeps a new id positive even when all present ids are
    // negative: -5 and -3 give 1.
    const int id = objects.empty() ? 1 : std::max(objects.rbegin()->first, 0) + 1;
    objects.emplace(id, std::move(object));
    return {id};
}

const NrbfObject& NrbfGraph::find(const NrbfValue& value) const {
    const auto* reference = std::get_if<NrbfReference>(&value);
    if (!reference) throw NrbfError("a value stands where an object belongs");
    const auto found = objects.find(reference->id);
    if (found == objects.end()) throw NrbfError("a reference leads nowhere");
    return found->second;
}

}  // namespace oakhallow
