#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace oakhallow {

class EfektNaRozwalanie;
class ConsumbleInLevel;

/// Something on the site that a tap collects: a block to use at once or later, or a power-up for the panel.
class PickUp : public Component {
public:
    Ref<EfektNaRozwalanie> EfektNaZebranie;     ///< Played where it is collected.
    ConsumbleInLevel* ZebranyKlocek = nullptr;  ///< What it gives.
    bool OdrazuSpamujKlocek = false;            ///< A special block goes to the player or the queue, not to the panel.
    bool WrzucDoListyOczekujacej = false;       ///< The block joins the end of the queue instead of coming at once.
    bool NaKoniecWylaczANieKasuj = false;       ///< Unless pooled, it is switched off instead of destroyed.
    Event<> OnClick;                            ///< Raised last when it is collected.

    /// Collects it.
    void Zebrany();

private:
    void give();
};

}  // namespace oakhallow
