/*
 * Holds at most one running status effect per unit. A kind of damage picks a state object, which
 * is made once and reused, and ApplyDamage undoes the old effect before it enters the new one.
 */
#include "combat/DamageController.h"

#include <utility>

#include "combat/DamageStates.h"
#include "combat/ParametryBh.h"
#include "platform/ai/BehaviourTree.h"
#include "platform/animation/Animator.h"
#include "shared/Actions.h"

namespace oakhallow {

namespace {

template <class State>
DamageState* made(std::shared_ptr<DamageState>& state) {
    if (!state) state = std::make_shared<State>();
    return state.get();
}

/// Switches a component off, and says whether it had been on.
bool stop(Ref<Component> component) {
    if (!component || !component->enabled()) return false;
    component->setEnabled(false);
    return true;
}

}  // namespace

void DamageController::ZapodajDamageEfekt(DamageKind kind) {
    if (!node().isActive()) return;
    switch (kind) {
        case DamageKind::Spalenie:
            // The test for None is needed: before the first ice IceDamage is null too, and the
            // second test alone would keep an unaffected unit from burning.
            if (_currentState == None || _currentState != IceDamage.get())
                ApplyDamage(made<FireDamage>(SpalanieDamage));
            break;
        case DamageKind::Smola: ApplyDamage(made<class SmolaDamage>(SmolaDamage)); break;
        case DamageKind::Ice: ApplyDamage(made<class IceDamage>(IceDamage)); break;
        case DamageKind::Czar1: ApplyDamage(made<class Czar1>(Czar1)); break;
        default: break;
    }
}

void DamageController::ApplyDamage(DamageState* NewState) {
    if (_currentState != None) {
        logInfo("WylaczEfekt");
        _currentState->ExitState(*this);
    }
    // Set before EnterState, so that an effect which ends at once can still clear it through
    // KoniecEfektu.
    _currentState = NewState;
    if (NewState != None) NewState->EnterState(*this);
}

void DamageController::freeze() {
    if (!ParametryBhSkr || !ParametryBhSkr->BT) return;
    // Remembers only what was running, so thaw does not start a tree that was off before. A second
    // freeze without a thaw between them would forget it; ApplyDamage avoids that by leaving the
    // old effect first.
    stoppedTree_ = stop(ParametryBhSkr->BT);
    stoppedAnimator_ = stop(ParametryBhSkr->Anim);
}

void DamageController::thaw() {
    if (std::exchange(stoppedTree_, false)) ParametryBhSkr->BT->setEnabled(true);
    if (std::exchange(stoppedAnimator_, false)) ParametryBhSkr->Anim->setEnabled(true);
}

// A copy of a unit shares nothing with the original.
void DamageController::onCreate() {
    _currentState = None;
    // Copied pointers would leave two units with one state object, and that has room for just one
    // target.
    SmolaDamage = IceDamage = Czar1 = SpalanieDamage = nullptr;
}

void DamageController::onEnable() {
    // The animator's flag stays, so a unit frozen at that moment moves again after the thaw, but
    // its tree remains off.
    listen(Actions::GameIsFinishStopGameplay, [this] { stoppedTree_ = false; });  // Nobody fights on after the end.
}

}  // namespace oakhallow
