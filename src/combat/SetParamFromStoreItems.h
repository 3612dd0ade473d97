#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace oakhallow {

class BehaviourTree;
class GeneratorRzeczy;
class Life_;
class StoreItem;

/// Gives a defender, once, the stats of its item's upgrade level.
class SetParamFromStoreItems : public Component {
public:
    StoreItem* St = nullptr;
    Ref<Life_> LifeSkr;  ///< Optional.
    std::vector<Ref<Node>> ObjWithISetDamage;
    std::vector<Ref<Node>> ObjWithRange;
    Ref<GeneratorRzeczy> GenRz;  ///< Optional; takes the production time.
    Ref<BehaviourTree> Bh;       ///< Optional; takes the range as its sight.

private:
    void onCreate() override;
};

}  // namespace oakhallow
