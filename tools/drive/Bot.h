#pragma once

namespace oakhallow {

class Session;

/// Plays the running level until it is left. It reads the game's state, but acts only through touches.
/// Throws when no level is running, or when the level does not end.
void playLevel(Session& session);

/// The same for about that many seconds at most. Outside a level it does nothing.
void playAWhile(Session& session, float seconds);

}  // namespace oakhallow
