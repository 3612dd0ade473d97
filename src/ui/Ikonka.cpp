#include "ui/Ikonka.h"

#include "flow/GameMenager.h"
#include "platform/render/Drawable.h"

namespace oakhallow {

// The routine runs on the game manager, since the icon itself may be switched off meanwhile.
void Ikonka::showWhenSettled() { GameMenager::instance->start(CzekamAzIkoSieZesklauje(this, false)); }

void Ikonka::hideFrame(Node& frame) {
    for (const Ref<Drawable>& drawable : frame.getAllInChildren<Drawable>()) {
        if (!drawable->enabled()) continue;
        drawable->setEnabled(false);
        hiddenFrame_.push_back(drawable);
    }
}

void Ikonka::showFrame() {
    for (const Ref<Drawable>& drawable : std::exchange(hiddenFrame_, {})) {
        if (drawable) drawable->setEnabled(true);
    }
}

Routine Ikonka::CzekamAzIkoSieZesklauje(Ref<Ikonka> ikonka, bool Wylacz) {
    co_await frames(2);
    if (ikonka && ikonka->KontenerNaGrfike) ikonka->KontenerNaGrfike->setActive(!Wylacz);
}

}  // namespace oakhallow
