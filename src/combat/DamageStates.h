#pragma once

#include "combat/DamageController.h"
#include "effects/MySetColor.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class AudioEvent_;

/// What all status effects share: a timed routine that runs on the unit's controller.
class TimedDamageState : public DamageState {
public:
    void EnterState(DamageController& target) override;
    void ExitState(DamageController& target) override;

protected:
    virtual Routine run() = 0;
    virtual void undo() = 0;

    Node& unit() const { return targetT->node(); }
    MySetColor& colours() const { return *targetT->MySetColor; }
    void smoke(Color colour) const;
    void play(AudioEvent_* sound) const;
    void hurt(DamageKind kind) const;
    /// Makes hit flashes come back to `colour`.
    void holdOverlay(Color colour) const;
    void clearOverlay() const;

    Ref<DamageController> targetT;

private:
    RoutineHandle routine_;
};

/// An effect that also slows the unit and drags at its body.
class SlowingDamageState : public TimedDamageState {
public:
    void EnterState(DamageController& target) override;
    void ExitState(DamageController& target) override;

private:
    Routine damp();

    RoutineHandle SpowolnianieRigKont;  ///< The drag.
};

/// Burns for three more points of damage.
class FireDamage : public SlowingDamageState {
    Routine run() override;
    void undo() override { clearOverlay(); }
};

/// Tar: the unit is black and slow for four seconds.
class SmolaDamage : public SlowingDamageState {
    Routine run() override;
    void undo() override;

    Tween TweenK;  ///< The tar wearing off.
};

/// Holds the unit fast in ice for eleven seconds.
class IceDamage : public TimedDamageState {
protected:
    virtual Color colour() const;
    /// The time before the thaw begins.
    virtual Routine hold();

private:
    Routine run() override;
    void undo() override;

    PooledRef ZespPart;  ///< The ice around the unit.
};

/// A spell's short freeze, which costs one more point.
class Czar1 : public IceDamage {
    Color colour() const override;
    Routine hold() override;
};

}  // namespace oakhallow
