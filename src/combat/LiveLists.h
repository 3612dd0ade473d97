#pragma once

#include "platform/scene/Component.h"

/// Each of these keeps its node in one of the helper asset's live lists for as long as it is enabled.
namespace oakhallow {

/// The placed boxes.
class OnEnableAddToBoxes : public Component {
    void onEnable() override;
    void onDisable() override;
};

/// The living enemies. Leaving is announced, which is how the last one's death is noticed.
class OnEnableAddToEnemyList : public Component {
    void onEnable() override;
    void onDisable() override;
};

/// The player's units.
class OnEnableAddToPlayerTargets : public Component {
    void onEnable() override;
    void onDisable() override;
};

/// What the enemies march on. The level is lost when none is left.
class OnEnableAddToTargets : public Component {
    void onEnable() override;
    void onDisable() override;
};

}  // namespace oakhallow
