#pragma once

#include <cstdint>

/// Logic runs in fixed frames. "Real" time counts those frames; game time also follows the time scale.
namespace oakhallow::Time {

inline constexpr int framesPerSecond = 60;
inline constexpr int physicsStepsPerSecond = 50;
inline constexpr float realDelta = 1.0f / framesPerSecond;

std::int64_t frameCount();
/// Game seconds since start-up.
float now();
float realNow();
/// The game seconds of this frame; inside a physics step, of that step.
float delta();
/// The game seconds of one physics step: 0.02 times the time scale.
float physicsDelta();
/// How far real time has moved on from the last physics step towards the next, in [0, 1).
float physicsBlend();

float scale();
void setScale(float scale);

/// Timers that add up frame times in floats drift: 180 sixtieths of a second make 2.999998, not 3. These compare such
/// a sum with a length of time to within half a step, so that a timer ends on the frame that exact sums would give.
/// `elapsed >= length`:
inline bool reached(float elapsed, float length, float step = delta()) { return elapsed >= length - step / 2; }
/// `elapsed > length`:
inline bool exceeded(float elapsed, float length, float step = delta()) { return elapsed > length + step / 2; }
/// A countdown's `left <= 0`:
inline bool runOut(float left, float step = delta()) { return reached(0, left, step); }

/// How many of the frames are drawn each second. Logic is not affected.
int targetFrameRate();
void setTargetFrameRate(int rate);

}  // namespace oakhallow::Time
