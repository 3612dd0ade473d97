#pragma once

#include <vector>

#include "platform/ai/BehaviourTree.h"

/// The general tasks from which trees are written as nested expressions:
///
///     repeat(sequence({race({Walk{}, SeesFoe{}}), Strike{}, wait(1)}))
namespace oakhallow::ai {

/// Runs the children one after another, until one fails.
Behaviour sequence(std::vector<Behaviour> children);

/// Runs the children one after another, until one succeeds.
Behaviour selector(std::vector<Behaviour> children);

/// Runs the children side by side, until one fails or all have succeeded.
Behaviour parallel(std::vector<Behaviour> children);

/// Runs the children side by side. The first to finish gives the answer.
Behaviour race(std::vector<Behaviour> children);

/// Runs the child again and again, at most once a frame, and never finishes.
Behaviour repeat(Behaviour child);

/// Runs the child again and again, at most once a frame, and succeeds when it fails.
Behaviour untilFailure(Behaviour child);

/// Runs the child again and again, at most once a frame, until it succeeds.
Behaviour untilSuccess(Behaviour child);

/// Succeeds however the child finishes.
Behaviour attempt(Behaviour child);

/// Fails when the child has not finished within so many game seconds.
Behaviour timeOut(float seconds, Behaviour child);

/// Ticks the child at once and then only every so many game seconds: for costly tests that keep no time.
Behaviour every(float seconds, Behaviour child);

/// Succeeds after so many game seconds.
Behaviour wait(float seconds);

/// Succeeds after a random time within the range.
Behaviour wait(float shortest, float longest);

/// Succeeds with the given probability, and fails otherwise.
Behaviour chance(float probability);

/// Succeeds when the flag is set, and fails otherwise.
Behaviour isSet(Variable<bool> flag);

/// Sets the flag and succeeds.
Behaviour assign(Variable<bool> flag, bool value);

}  // namespace oakhallow::ai
