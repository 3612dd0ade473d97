#include "drive/Bot.h"

#include <stdexcept>

namespace oakhallow {

void playLevel(Session&) { throw std::runtime_error("the bot cannot play yet"); }

}  // namespace oakhallow
