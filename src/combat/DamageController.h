#pragma once

#include <memory>

#include "combat/Damage.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class DamageController;
class ParametryBh;

/// One timed status effect.
class DamageState {
public:
    virtual ~DamageState() = default;
    virtual void EnterState(DamageController& target) = 0;
    /// Undoes the effect, wherever it has got to.
    virtual void ExitState(DamageController& target) = 0;
};

/// Keeps a unit's one status effect: burning, tar, ice or a spell's freeze.
class DamageController : public Component {
public:
    static constexpr DamageState* None = nullptr;

    Ref<ParametryBh> ParametryBhSkr;  ///< Optional.
    Ref<class MySetColor> MySetColor;

    /// Starts the effect of that kind of damage, if it has one. Ice does not burn.
    void ZapodajDamageEfekt(DamageKind kind);
    /// Ends the running effect and starts the new one, even if it is the same.
    void ApplyDamage(DamageState* NewState);
    /// Ends the running effect.
    void WylaczEfekt() { ApplyDamage(None); }
    /// An effect says that it has undone itself.
    void KoniecEfektu() { _currentState = None; }

    /// Stops the unit's tree and animator.
    void freeze();
    /// Restarts what `freeze` stopped.
    void thaw();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { WylaczEfekt(); }

    DamageState* _currentState = None;
    std::shared_ptr<DamageState> SmolaDamage, IceDamage, Czar1, SpalanieDamage;  ///< Made on first use.
    bool stoppedTree_ = false;
    bool stoppedAnimator_ = false;
};

}  // namespace oakhallow
