#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class Life_;
class Rycerz;

/// Marks a unit as the king, whose death the camera follows.
class King : public Component {
public:
    Ref<Life_> LifeSkr;
    Ref<Rycerz> RycerzSkr;  ///< His unit.

    void OnDeath();

private:
    void onCreate() override;
    void onEnable() override;
};

/// Keeps its node in the helper's `KrolWGrze` while it is on.
class OnEnableAddKingFromGame : public Component {
    void onEnable() override;
    void onDisable() override;
};

/// Keeps its node in the helper's `KsiezniczkiWGrze` while it is on.
class OnEnableAddKsiezniczkiFromGame : public Component {
    void onEnable() override;
    void onDisable() override;
};

}  // namespace oakhallow
