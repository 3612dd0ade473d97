#pragma once

#include "platform/scene/Component.h"

namespace oakhallow {

class AudioEvent_;

/// Pops its node up whenever it is switched on and keeps it throbbing, for good or for a while.
class Pulse : public Component {
public:
    AudioEvent_* sound = nullptr;  ///< Played as it pops up.
    float throb = 0.1f;            ///< By how much it swells.
    float stay = 0;                ///< Game seconds until it shrinks away; 0 means never.

private:
    void onEnable() override;
    void onDisable() override;
    Routine show();
};

}  // namespace oakhallow
