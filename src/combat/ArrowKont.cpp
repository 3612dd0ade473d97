/*
 * Hangs arrows under a container and lists them by pooled references, so those already gone are
 * skipped when the rest are released.
 */
#include "combat/ArrowKont.h"

#include <utility>

namespace oakhallow {

void ArrowKont::hold(Ref<Node> arrow) {
    std::erase_if(arrowList, [](const PooledRef& stuck) { return !stuck; });
    arrowList.emplace_back(arrow);
    arrow->setParent(Kontenter ? Kontenter : node());
}

void ArrowKont::Usun() {
    // The list is emptied before the first despawn, so a nested call finds nothing to release
    // twice.
    for (const PooledRef& arrow : std::exchange(arrowList, {})) {
        if (arrow) despawn(arrow.get());
    }
}

}  // namespace oakhallow
