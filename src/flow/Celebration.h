#pragma once

namespace oakhallow {

/// Makes the king and the princesses stop what they are doing and dance.
void celebrateWin();

}  // namespace oakhallow
