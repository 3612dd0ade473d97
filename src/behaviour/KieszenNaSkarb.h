#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class Body;

/// A thief's pocket: carries the treasure until the thief dies or leaves.
class KieszenNaSkarb : public Component {
public:
    Ref<Body> SkarbObiekt;   ///< The treasure held, if any.
    Ref<Node> KontForSkarb;  ///< Where it is carried.

    /// Takes the treasure.
    void AddSkarb(Ref<Node> treasure);

private:
    void onDisable() override;
};

}  // namespace oakhallow
