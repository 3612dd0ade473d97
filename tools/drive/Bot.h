#pragma once

namespace oakhallow {

class Session;

/// Plays the running level until it is left. It reads the game's state, but acts only through touches.
/// Throws when no level is running, or when the level does not end.
void playLevel(Session& session);

}  // namespace oakhallow
