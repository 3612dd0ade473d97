/*
 * Animates people, and the brutes that share the smasher's moves. The five public sets differ only
 * in their attack, which `personWhoAttacks` joins to a common stock of clips before `heldByBools`
 * adds the transitions. The attacks are timed around one shared moment, `blow`, when "Fire" goes
 * out. Many clips also begin with an event named like a face, which `followClipsWithFace` turns
 * into a change of the skeleton's face.
 */
#include "content/characters/Clips.h"

namespace oakhallow::clips {
namespace {

using enum Channel;

Clip idle() {
    return {.name = "Idle",
            .seconds = 2.2f,
            .loop = true,
            .tracks = {{"body", Y, swing(0, -3, 2)},
                       {"head", Angle, swing(-2, 3)},
                       {"head", Y, swing(0, -1.5f, 2)},
                       {"armFar", Angle, swing(-2, 3, 2)},
                       {"armNear", Angle, swing(3, -2, 2)},
                       {"plume", Angle, swing(5, -5, 2)},
                       {"hair", Angle, swing(2, -2)},
                       {"cape", Angle, swing(0, 3, 2)}}};
}

/// Two steps; `vigour` is 1 for a walk.
Clip stride(const std::string& name, float seconds, float vigour) {
    // A walk swings the legs by 26 degrees and leans by 9 - 6 = 3. The run, with a vigour of 1.6,
    // gets 41.6 and 14.4 - 6 = 8.4.
    const float step = 26 * vigour;
    const float lean = 9 * vigour - 6;
    // A foot is lifted only while its leg comes forwards, which for a hanging limb is a falling
    // angle: the near leg in the first half, the far leg in the second. The "Step" events at 0 and
    // 0.5 are the moments when a foot has come down in front. The name also makes the speed
    // parameter, so "Walk" listens to "WalkSpeed".
    return {.name = name,
            .seconds = seconds,
            .loop = true,
            .speedParameter = name + "Speed",
            .tracks = {{"root", Y, swing(0, 7 * vigour, 2)},
                       {"legFar", Angle, swing(-step, step)},
                       {"legNear", Angle, swing(step, -step)},
                       {"legFar", Y, {{0.5f, 0}, {0.75f, 8}, {1, 0}}},
                       {"legNear", Y, {{0, 0}, {0.25f, 8}, {0.5f, 0}}},
                       {"body", Angle, swing(lean + 2, lean - 2)},
                       {"head", Angle, swing(1, -4, 2)},
                       {"armFar", Angle, swing(8 * vigour, -8 * vigour)},
                       {"armNear", Angle, swing(-12 * vigour, 12 * vigour)},
                       {"plume", Angle, swing(6, -12, 2)},
                       {"hair", Angle, swing(0, 6 * vigour, 2)},
                       {"cape", Angle, swing(2, 9 * vigour, 2)}},
            .events = {{0, "Step"}, {0.5f, "Step"}}};
}

// The two sides of the body move in opposite phase. The shield has the near arm's angles with the
// sign turned, 125 against -125, so the arm's movement cancels out and the shield keeps its tilt.
Clip climb() {
    return {.name = "Climb",
            .seconds = 0.6f,
            .loop = true,
            .tracks = {{"body", Angle, swing(8, 3)},
                       {"head", Angle, hold(-16)},
                       {"armFar", Angle, swing(-80, -25)},
                       {"weapon", Angle, swing(60, 10)},
                       {"armNear", Angle, swing(-80, -125)},
                       {"shield", Angle, swing(80, 125)},
                       {"legFar", Angle, swing(-10, -60)},
                       {"legNear", Angle, swing(-60, -10)},
                       {"root", Y, swing(0, 6, 2)}}};
}

// Serves "Fall" as it is and "FlyRot" with a turn added by `tumbling`.
Clip flailing(const std::string& name, float seconds) {
    return {.name = name,
            .seconds = seconds,
            .loop = true,
            .tracks = {{"armFar", Angle, swing(-75, -35, 2)},
                       {"weapon", Angle, hold(55)},
                       {"armNear", Angle, swing(70, 115, 2)},
                       {"legFar", Angle, swing(-40, 10, 2)},
                       {"legNear", Angle, swing(35, -10, 2)},
                       {"head", Angle, swing(-10, -4)},
                       {"plume", Angle, swing(30, 10, 2)},
                       {"hair", Angle, swing(18, 8, 2)},
                       {"cape", Angle, swing(45, 25, 2)}}};
}

/// Flat on the back, the middle of the body where the feet were.
Clip hitGround() {
    // The root turns about the feet, which would leave the lying body to their right. Moving it by
    // -100, about half of a person's 204 pixels, brings its middle back over the origin. The
    // heights make it bounce up to 44 before it settles at 32.
    return {.name = "HitGround",
            .seconds = 0.45f,
            .tracks = {{"root", Angle, {{0, -72}, {0.25f, -92}, {0.6f, -84}, {1, -87}}},
                       {"root", X, hold(-100)},
                       {"root", Y, {{0, 34}, {0.25f, 26}, {0.55f, 44}, {0.85f, 32}}},
                       {"head", Angle, {{0, 18}, {0.4f, -4}, {1, 6}}},
                       {"armFar", Angle, {{0, -60}, {0.5f, -20}, {1, 34}}},
                       {"weapon", Angle, {{0, 0}, {1, 105}}},
                       {"armNear", Angle, {{0, 60}, {1, -8}}},
                       {"legFar", Angle, {{0, -60}, {0.4f, -5}, {0.65f, -35}, {1, -14}}},
                       {"legNear", Angle, {{0, -40}, {0.3f, 5}, {0.6f, -20}, {0.9f, 6}}},
                       {"cape", ScaleX, hold(0.6f)}}};
}

// Four swings in 0.5 s make a tremble of eight a second, 2 pixels to each side.
Clip scared() {
    return {.name = "Scared",
            .seconds = 0.5f,
            .loop = true,
            .tracks = {{"root", X, swing(-2, 2, 4)},
                       {"body", Y, hold(-8)},
                       {"body", Angle, hold(-9)},
                       {"head", Angle, swing(-7, -1, 2)},
                       {"armFar", Angle, swing(-62, -52, 4)},
                       {"weapon", Angle, hold(45)},
                       {"armNear", Angle, swing(-105, -115, 4)},
                       {"shield", Angle, hold(110)},
                       {"legFar", Angle, swing(4, 12, 4)},
                       {"legNear", Angle, swing(-4, -12, 4)}}};
}

/// A sway from foot to foot, with the arms thrown up in turn.
Clip swayDance() {
    return {.name = "Dance1",
            .seconds = 1,
            .loop = true,
            .tracks = {{"root", X, swing(-12, 12)},
                       {"root", Y, swing(0, 12, 2)},
                       {"root", Angle, swing(5, -5)},
                       {"body", Angle, swing(5, -5)},
                       {"head", Angle, swing(7, -7)},
                       {"armFar", Angle, swing(-80, 10)},
                       {"weapon", Angle, swing(70, 0)},
                       {"armNear", Angle, swing(10, 112)},
                       {"legFar", Angle, swing(0, -28)},
                       {"legNear", Angle, swing(28, 0)},
                       {"hair", Angle, swing(-8, 8)},
                       {"plume", Angle, swing(-12, 12)},
                       {"cape", Angle, swing(-2, 12)}}};
}

/// Three hops with a twirl on the last.
Clip twirlDance() {
    // Each hop takes a third of the clip, 0.5 s. The far leg kicks in the first and the near leg
    // in the second. In the third, ScaleX goes to -1 and back between 0.7 and 0.97, which mirrors
    // the figure as if it had turned round; the body is upright again by 0.7.
    return {.name = "Dance2",
            .seconds = 1.5f,
            .loop = true,
            .tracks = {{"root", Y, swing(0, 16, 3)},
                       {"root", ScaleY, swing(0.95f, 1.03f, 3)},
                       {"root", ScaleX, {{0.7f, 1}, {0.76f, -1}, {0.91f, -1}, {0.97f, 1}}},
                       {"body", Angle, {{0, 0}, {0.17f, 9}, {0.5f, -9}, {0.7f, 0}}},
                       {"head", Angle, {{0, 0}, {0.22f, 8}, {0.55f, -8}, {0.8f, 0}}},
                       {"armFar", Angle, swing(-20, -75, 3)},
                       {"weapon", Angle, swing(15, 65, 3)},
                       {"armNear", Angle, swing(45, 108, 3)},
                       {"legFar", Angle, {{0, 0}, {0.17f, -35}, {0.33f, 0}}},
                       {"legNear", Angle, {{0.33f, 0}, {0.5f, 35}, {0.66f, 0}}},
                       {"hair", Angle, swing(7, -4, 3)},
                       {"cape", Angle, swing(14, 0, 3)}}};
}

// Height and squash belong together: the feet are on the ground from 0.88 across the seam to 0.12,
// and at the seam the body is pressed down to 0.88 of its height. Both scales have equal values at
// 0 and 1, so the loop closes within the crouch.
Clip jumpForJoy() {
    return {.name = "Happy1",
            .seconds = 0.7f,
            .loop = true,
            .tracks = {{"root", Y, {{0.12f, 0}, {0.5f, 46}, {0.88f, 0}}},
                       {"root", ScaleY, {{0, 0.88f}, {0.25f, 1.07f}, {0.6f, 1}, {0.85f, 1.03f}, {1, 0.88f}}},
                       {"root", ScaleX, {{0, 1.08f}, {0.25f, 0.96f}, {0.85f, 1}, {1, 1.08f}}},
                       {"head", Angle, swing(3, -9)},
                       {"armFar", Angle, swing(5, -82)},
                       {"weapon", Angle, swing(0, 70)},
                       {"armNear", Angle, swing(5, 115)},
                       {"legFar", Angle, swing(0, -25)},
                       {"legNear", Angle, swing(0, 30)},
                       {"cape", Angle, swing(0, 16)}}};
}

Clip wave() {
    return {.name = "Happy2",
            .seconds = 1.2f,
            .loop = true,
            .tracks = {{"body", Y, swing(0, -5, 3)},
                       {"body", Angle, swing(2, 6)},
                       {"head", Angle, swing(10, 2)},
                       {"armFar", Angle, swing(8, -8, 3)},
                       {"armNear", Angle, swing(120, 75, 3)},
                       {"hair", Angle, swing(-5, 3)}}};
}

// The weapon turns back what the far arm turns, 45 against -45 and 8 against -8, so it does not
// swing with the claps, one every 0.3 s.
Clip applaud() {
    return {.name = "Brawo",
            .seconds = 0.9f,
            .loop = true,
            .tracks = {{"root", Y, swing(0, 5, 3)},
                       {"head", Angle, swing(-6, 4)},
                       {"armFar", Angle, swing(-45, -8, 3)},
                       {"weapon", Angle, swing(45, 8, 3)},
                       {"armNear", X, swing(-14, -26, 3)},
                       {"armNear", Angle, swing(-55, -88, 3)}}};
}

/// Over in less than the 0.3 s after which the ballroom starts the dance.
Clip dropIn() {
    // The part of the clip at which the feet touch down, 0.18 s into 0.29 s. Height, arms and the
    // "Land" event share it, so they must move together. The drop is linear because easing would
    // brake it just above the ground.
    constexpr float landing = 0.62f;
    return {.name = "SpadaZNieba",
            .seconds = 0.29f,
            .tracks = {{"root", Y, {{0, 1100}, {landing, 0}}, Blend::Linear},
                       {"root", ScaleY, {{0.5f, 1.2f}, {0.78f, 0.72f}, {1, 1}}},
                       {"root", ScaleX, {{0.5f, 0.88f}, {0.78f, 1.22f}, {1, 1}}},
                       {"armFar", Angle, {{landing, -80}, {1, 0}}},
                       {"armNear", Angle, {{landing, 115}, {1, 10}}}},
            .events = {{landing, "Land"}}};
}

/// Every attack winds up, lets fly at `blow`, follows through and recovers.
constexpr float woundUp = 0.36f, blow = 0.5f, followedThrough = 0.64f;

// Makes the keys of one channel for a whole attack. It starts and ends at `rest`, so a scale must
// pass 1, or the figure would be flat at both ends. The follow-through stays close to the hit: a
// weapon at 62 with a rest of 0 is still at 62 * 0.92 = 57.04 when the time is 0.64.
std::vector<Key> strike(float windUp, float hit, float rest = 0) {
    return {{0, rest}, {woundUp, windUp}, {blow, hit}, {followedThrough, mix(hit, rest, 0.08f)}, {1, rest}};
}

std::vector<Track> swingOfArm(float weight) {
    // Gives 130 - 65 = 65 degrees at weight 1 and 130 - 91 = 39 at 1.4, so a heavier blow starts
    // with the weapon further back.
    const float weaponTilt = 130 - 65 * weight;  // Keeps a short blade from vanishing behind the head.
    return {{"root", X, strike(6, -16)},
            {"root", ScaleY, strike(1 + 0.05f * weight, 1 - 0.06f * weight, 1)},
            {"body", Angle, strike(-10 * weight, 13 * weight)},
            {"head", Angle, strike(3, -7)},
            {"armFar", Angle, strike(-75, -12)},
            {"weapon", Angle, strike(weaponTilt, 62)},
            {"armNear", Angle, strike(-16, 28)},
            {"legFar", Angle, strike(-6, -20)},
            {"legNear", Angle, strike(0, 24)},
            {"plume", Angle, strike(14, -18)},
            {"cape", Angle, strike(0, 14)}};
}

/// Starts the clip with an event named like the face that goes with it.
Clip withFace(const std::string& face, Clip clip) {
    // Goes to the front because its time is 0, ahead of "Step" or "Fire". A looping clip sends it
    // again on every round, which merely sets the same face.
    clip.events.insert(clip.events.begin(), {0, face});
    return clip;
}

// The attack leads to "Idle", whose event brings back the face "Normalna". "Run", "Climb", "Fall",
// "FlyRot" and "HitGround" send no face event. `heldByBools` makes no way into the dances,
// "Happy1", "Happy2", "Brawo", "SpadaZNieba", "FlyRot" or "HitGround", so those must be played by
// name.
AnimationSet personWhoAttacks(float seconds, std::vector<Track> moves) {
    Clip attack{
        .name = "Atak", .seconds = seconds, .next = "Idle", .tracks = std::move(moves), .events = {{blow, "Fire"}}};
    return heldByBools({withFace("Normalna", idle()), withFace("Normalna", stride("Walk", 0.62f, 1)),
                        stride("Run", 0.4f, 1.6f), withFace("Zla", std::move(attack)), climb(), flailing("Fall", 0.5f),
                        withFace("Przestraszona", scared()), tumbling(flailing("FlyRot", 0.6f)), lingering(hitGround()),
                        withFace("VeryHappy", swayDance()), withFace("VeryHappy", twirlDance()),
                        withFace("VeryHappy", jumpForJoy()), withFace("VeryHappy", wave()),
                        withFace("VeryHappy", applaud()), withFace("Przestraszona", dropIn())});
}

}  // namespace

const AnimationSet& slasher() {
    static const AnimationSet set = personWhoAttacks(0.6f, swingOfArm(1));
    return set;
}

// The greater weight goes with a slower blow: "Fire" comes after 0.45 s, against 0.3 s for the
// slasher.
const AnimationSet& smasher() {
    static const AnimationSet set = personWhoAttacks(0.9f, swingOfArm(1.4f));
    return set;
}

// Body, far arm and weapon add up to -8 + 35 + 46 = 73 degrees when wound up and 12 - 38 + 100 =
// 74 at the blow, so the shaft keeps its slant while the arm drives it forwards. A change to one
// of these angles has to be balanced in the others.
const AnimationSet& thruster() {
    static const AnimationSet set = personWhoAttacks(0.65f, {{"root", X, strike(8, -14)},
                                                             {"body", Angle, strike(-8, 12)},
                                                             {"head", Angle, strike(6, -10)},
                                                             {"armFar", Angle, strike(35, -38)},
                                                             {"weapon", Angle, strike(46, 100)},
                                                             {"weapon", X, strike(16, 0)},
                                                             {"armNear", Angle, strike(-14, 30)},
                                                             {"legFar", Angle, strike(0, -24)},
                                                             {"legNear", Angle, strike(-8, 26)}});
    return set;
}

// The string is held until 0.48 and has snapped by 0.52, around the `blow` at 0.5 that hides the
// arrow and sends "Fire". Those times are written out, so moving `blow` means moving them too. The
// hidden arrow is back in its place by 0.6 and shows again at 0.9.
const AnimationSet& shooter() {
    static const AnimationSet set =
        personWhoAttacks(0.75f, {{"body", Angle, {{0, 0}, {0.45f, -6}, {0.56f, 3}, {1, 0}}},
                                 {"head", Angle, {{0, 0}, {0.45f, 8}, {1, 0}}},
                                 {"armFar", X, {{0, 0}, {0.3f, -8}, {0.56f, -12}, {1, 0}}},
                                 {"armNear", X, {{0, 0}, {0.42f, 24}, {blow, 24}, {0.58f, 34}, {1, 0}}},
                                 {"string", ScaleX, {{0, 1}, {0.42f, 2.3f}, {0.48f, 2.3f}, {0.52f, 0.3f}, {0.7f, 1}}},
                                 {"arrow", X, {{0, 0}, {0.42f, 30}, {blow, 30}, {0.6f, 0}}},
                                 {"arrow", Shown, {{0, 1}, {blow, 0}, {0.9f, 1}}}});
    return set;
}

// The weapon stays nearly upright while the arm rises: body, arm and weapon add up to 8 + 18 - 20
// = 6 degrees when wound up and -7 - 72 + 78 = -1 at the blow, when the root also lifts the figure
// by 18 pixels.
const AnimationSet& caster() {
    static const AnimationSet set = personWhoAttacks(1.1f, {{"root", Y, strike(0, 18)},
                                                            {"body", Y, strike(-8, 2)},
                                                            {"body", Angle, strike(8, -7)},
                                                            {"head", Angle, strike(8, -10)},
                                                            {"armFar", Angle, strike(18, -72)},
                                                            {"weapon", Angle, strike(-20, 78)},
                                                            {"armNear", Angle, strike(-30, 105)}});
    return set;
}

}  // namespace oakhallow::clips
