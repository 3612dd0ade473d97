#include "combat/Life_.h"

#include "combat/HealthBar.h"

namespace oakhallow {

void Life_::SetCurrentLife(int value) {
    if (value <= 0) {
        releaseBar();
    } else if (value < LifeT && ShowHealthBar && CreateHealthBar()) {
        HealthBarSkr->HandleHelthChange(static_cast<float>(value) / static_cast<float>(LifeMax), value);
    }
    LifeT = value;
    HelthChangeD.raise();
    if (LifeT <= 0) OnDeath.raise();
}

void Life_::SetLife(int NewLifeSetup) {
    LifeMax = NewLifeSetup;
    SetCurrentLife(NewLifeSetup);
}

void Life_::SetLifeNaStart() {
    SetCurrentLife(LifeMax);
    LifeNeStartD.raise();
}

bool Life_::CreateHealthBar() {
    if (ownsBar()) return true;
    const Ref<Pool> pool = Pool::named("GUI");
    if (!pool) {
        logInfo("Brak Pooli GUI");
        return false;
    }
    HealthBarSkr = pool->spawn(HealthBarPref)->get<HealthBar>();
    HealthBarSkr->Target = PozBar;
    HealthBarSkr->PosOffset = OfsetBar;
    return true;
}

bool Life_::ownsBar() const {
    return HealthBarSkr && HealthBarSkr->node().activeSelf() && HealthBarSkr->Target == PozBar;
}

void Life_::releaseBar() {
    if (ownsBar()) HealthBarSkr->Wylacz();
    HealthBarSkr = nullptr;
}

}  // namespace oakhallow
