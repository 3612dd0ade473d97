#pragma once

#include "flow/GameMenager.h"

namespace oakhallow {

/// The window that congratulates the player on finishing a world.
class Okno_Gratulacje : public Component {
public:
    /// Starts the next world.
    void Click() { GameMenager::instance->WlaczNowySwiat(); }
};

}  // namespace oakhallow
