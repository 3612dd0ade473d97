#include "ui/Ikonka.h"

#include "flow/GameMenager.h"

namespace oakhallow {
namespace {

Routine showPicture(Ref<Ikonka> icon) {
    co_await frames(2);
    if (icon && icon->KontenerNaGrfike) icon->KontenerNaGrfike->setActive(true);
}

}  // namespace

// The routine runs on the game manager, since the icon itself may be switched off meanwhile.
void Ikonka::showWhenSettled() { GameMenager::instance->start(showPicture(this)); }

}  // namespace oakhallow
