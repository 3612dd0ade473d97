#include "ui/Ikonka.h"

#include "flow/GameMenager.h"

namespace oakhallow {

// The routine runs on the game manager, since the icon itself may be switched off meanwhile.
void Ikonka::showWhenSettled() { GameMenager::instance->start(CzekamAzIkoSieZesklauje(this, false)); }

Routine Ikonka::CzekamAzIkoSieZesklauje(Ref<Ikonka> ikonka, bool Wylacz) {
    co_await frames(2);
    if (ikonka && ikonka->KontenerNaGrfike) ikonka->KontenerNaGrfike->setActive(!Wylacz);
}

}  // namespace oakhallow
