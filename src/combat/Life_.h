#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class HealthBar;

/// Hit points, their events, and the bar that floats over their owner after a hit.
class Life_ : public Component {
public:
    int LifeMax = 1;
    int LifeT = 1;         ///< May go below 0.
    Event<> HelthChangeD;  ///< After every change.
    Event<> LifeNeStartD;  ///< After every reset to full.
    Event<> OnDeath;       ///< After every change that leaves 0 or less.

    bool ShowHealthBar = false;
    Ref<Node> PozBar;    ///< The point that the bar follows.
    float OfsetBar = 0;  ///< The bar's height above it.
    Ref<Node> HealthBarPref;
    Ref<HealthBar> HealthBarSkr;  ///< The bar used last; it may since have gone to someone else.

    int Life() const { return LifeT; }
    /// Changes the current hit points.
    void SetCurrentLife(int value);
    /// Changes the full hit points, and fills up.
    void SetLife(int NewLifeSetup);
    /// Fills up, as for a new life.
    void SetLifeNaStart();
    /// Makes sure that there is a bar; false when there is no pool to take one from.
    bool CreateHealthBar();

private:
    void onCreate() override { SetLifeNaStart(); }
    void onEnable() override { SetLifeNaStart(); }
    void onDisable() override { releaseBar(); }

    bool ownsBar() const;
    void releaseBar();
};

}  // namespace oakhallow
