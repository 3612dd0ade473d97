/*
 * Makes the animation sets of dragons, siege engines and the guide, and the helpers that the
 * people's clips share. Key times run from 0 to 1 over a clip, so changing its seconds alone
 * changes the pace. Small builders make single clips, `tumbling` and `lingering` alter them, and
 * `heldByBools` joins them with transitions. The public sets are statics, made on the first call
 * and shared by later callers.
 */
#include "content/characters/Clips.h"

namespace oakhallow::clips {
namespace {

using enum Channel;

Clip with(Clip clip, const std::vector<Track>& tracks) {
    clip.tracks.insert(clip.tracks.end(), tracks.begin(), tracks.end());
    return clip;
}

// Dragons.

Clip flight(const std::string& name, float seconds, int beats = 1) {
    return {.name = name,
            .seconds = seconds,
            .loop = true,
            .tracks = {{"body", Y, swing(-8, 10, beats)},
                       {"wingNear", ScaleY, swing(1.1f, -0.8f, beats)},
                       {"wingNear", Angle, swing(6, -8, beats)},
                       {"wingFar", ScaleY, swing(1.1f, -0.7f, beats)},
                       {"neck", Angle, swing(-3, 4, beats)},
                       {"head", Angle, swing(3, -3, beats)},
                       {"tail", Angle, swing(7, -7, beats)},
                       {"tailTip", Angle, swing(9, -11, beats)},
                       {"legFar", Angle, swing(34, 16, beats)},
                       {"legNear", Angle, swing(40, 22, beats)}},
            .events = {{0.1f, "Step"}}};
}

// Two wing beats go on beneath the lunge. The loop flag must be cleared for the clip to end and
// lead to "Idle". Replacing the events drops "Step" and sends "Fire" at 0.5, when the jaw is open
// at 38 degrees.
Clip breath() {
    Clip clip = with(flight("Atak", 1, 2), {{"body", X, {{0, 0}, {0.4f, 14}, {0.52f, -16}, {1, 0}}},
                                            {"neck", Angle, {{0, 0}, {0.4f, -20}, {0.52f, 16}, {1, 0}}},
                                            {"head", Angle, {{0, 0}, {0.4f, 4}, {0.52f, -22}, {1, 0}}},
                                            {"head", Scale, {{0, 1}, {0.4f, 1.12f}, {0.55f, 1}}},
                                            {"jaw", Angle, {{0.38f, 0}, {0.5f, 38}, {0.75f, 32}, {1, 0}}}});
    clip.loop = false;
    clip.next = "Idle";
    clip.events = {{0.5f, "Fire"}};
    return clip;
}

Clip bellyUp() {
    return {.name = "HitGround",
            .seconds = 0.5f,
            .tracks = {{"body", ScaleY, {{0, -0.75f}, {0.4f, -1.05f}, {0.7f, -1}}},
                       {"wingNear", ScaleY, {{0, 0.4f}, {1, 0.2f}}},
                       {"wingFar", ScaleY, hold(0.15f)},
                       {"neck", Angle, {{0, 40}, {0.6f, 56}, {1, 50}}},
                       {"head", Angle, hold(-55)},
                       {"jaw", Angle, hold(20)},
                       {"tail", Angle, {{0, -25}, {0.6f, 8}, {1, 2}}},
                       {"legFar", Angle, swing(0, 30, 2)},
                       {"legNear", Angle, swing(0, -30, 2)}}};
}

// Siege engines.

Clip standing() {
    return {.name = "Idle",
            .seconds = 1.4f,
            .loop = true,
            .tracks = {{"flag", Angle, swing(-2, 3)}, {"flag", ScaleX, swing(1, 0.88f, 2)}, {"crew", Y, swing(0, -3)}}};
}

/// The wheels look the same after a quarter turn.
Clip rolling(const std::string& name, float seconds) {
    // From -45 to 45 degrees the wheel ends looking as it began, so the loop shows no jump. Linear
    // blending keeps the speed even, where easing would slow the wheels at each seam. A full turn
    // takes four loops, 2.2 s for "Walk".
    const std::vector<Key> quarterTurn{{0, -45}, {1, 45}};
    return {.name = name,
            .seconds = seconds,
            .loop = true,
            .speedParameter = name + "Speed",
            .tracks = {{"wheelFront", Angle, quarterTurn, Blend::Linear},
                       {"wheelBack", Angle, quarterTurn, Blend::Linear},
                       {"body", Y, swing(0, 2.5f, 2)},
                       {"body", Angle, swing(-0.5f, 0.5f)},
                       {"flag", Angle, swing(-6, 1)},
                       {"flag", ScaleX, swing(1, 0.85f, 2)},
                       {"crew", Angle, swing(8, 12, 2)},
                       {"crewFeet", Y, swing(0, 4, 2)},
                       {"crewLegFar", Angle, swing(-18, 34)},
                       {"crewLegNear", Angle, swing(34, -18)}}};
}

Clip collapse() {
    return {.name = "HitGround",
            .seconds = 0.6f,
            .tracks = {{"body", Y, {{0, 0}, {0.3f, -30}, {0.5f, -20}, {0.7f, -28}}},
                       {"body", Angle, {{0, 0}, {0.4f, 5}}},
                       {"wheelFront", X, {{0, 0}, {1, -80}}},
                       {"wheelFront", Angle, {{0, 0}, {1, 130}}},
                       {"wheelBack", X, {{0, 0}, {0.7f, 50}}},
                       {"wheelBack", Y, {{0.3f, 0}, {0.8f, -22}}},
                       {"wheelBack", ScaleY, {{0.3f, 1}, {0.8f, 0.35f}}},
                       {"barrel", Angle, {{0, 0}, {0.5f, 16}}},
                       {"arm", Angle, {{0, 0}, {0.5f, -22}}},
                       {"flag", Angle, {{0, 0}, {0.8f, -55}}},
                       {"load", Shown, hold(0)},
                       {"crewFeet", Shown, hold(0)}}};
}

// "Fire" comes at 0.4 of the attack, so the tracks passed in must strike there: after 0.44 s for
// the cannon, 0.6 s for the catapult and 0.4 s for the wagon.
AnimationSet engineThatAttacks(float seconds, std::vector<Track> attack) {
    return heldByBools(
        {standing(),
         rolling("Walk", 0.55f),
         rolling("Run", 0.35f),
         {.name = "Atak", .seconds = seconds, .next = "Idle", .tracks = std::move(attack), .events = {{0.4f, "Fire"}}},
         {.name = "FlyRot",
          .seconds = 0.6f,
          .loop = true,
          .tracks = {{"spin", Angle, swing(-8, 8)}, {"load", Shown, hold(0)}, {"crewFeet", Shown, hold(0)}}},
         lingering(collapse())});
}

// The guide.

constexpr float offStage = 760;  // He is drawn facing left and shown mirrored, so this is to the screen's left.

Clip alive(const std::string& name) {
    return {.name = name,
            .seconds = 3,
            .loop = true,
            .tracks = {{"body", Y, swing(0, -7, 2)},
                       {"head", Angle, swing(-2.5f, 3)},
                       {"plume", Angle, swing(6, -6, 2)},
                       {"cape", Angle, swing(0, 3, 2)},
                       {"armNear", Angle, swing(3, -3, 2)},
                       {"eyes", ScaleY, {{0.8f, 1}, {0.83f, 0.1f}, {0.86f, 1}}}}};
}

// `armAngle` must be the angle from which the following loop swings the arm, or the arm would
// jump: -4 for "Idle_Tutorial", -24 for "Idle_Trzyma".
Clip slideIn(const std::string& name, float armAngle) {
    return {.name = name,
            .seconds = 0.45f,
            .tracks = {{"root", X, {{0, offStage}, {0.65f, -26}, {1, 0}}},
                       {"body", Angle, {{0, -12}, {0.7f, 8}, {1, 0}}},
                       {"plume", Angle, {{0.3f, -24}, {0.8f, 16}, {1, 6}}},
                       {"cape", Angle, {{0.4f, 25}, {1, 0}}},
                       {"armFar", Angle, {{0.4f, 45}, {1, armAngle}}}}};
}

}  // namespace

// A full turn ends where it began, so a looping clip spins on evenly, one turn per loop.
Clip tumbling(Clip clip) { return with(std::move(clip), {{"spin", Angle, {{0, 0}, {1, -360}}, Blend::Linear}}); }

Clip lingering(Clip fall) {
    // Needs the old length, so it comes before `seconds` is set. The shrinking track is added
    // afterwards because its times are already fractions of 2.8 s.
    for (Track& track : fall.tracks) {
        for (Key& key : track.keys) key.at *= fall.seconds / lingerSeconds;
    }
    fall.seconds = lingerSeconds;
    return with(std::move(fall), {{"spin", Scale, {{0.88f, 1}, {0.91f, 1.1f}, {1, 0}}}});
}

// Goes through the bools from weakest to strongest. A held state is entered from "Idle", "Happy1",
// "Happy2" and the weaker held states, so "Fall" breaks off an attack but "Walk" does not. The way
// from "Run" back to "Walk" leads through "Idle".
AnimationSet heldByBools(std::vector<Clip> clips) {
    AnimationSet set{.clips = std::move(clips)};
    std::vector<std::string> weaker{"Idle", "Happy1", "Happy2"};
    std::vector<Transition> releases;
    for (const std::string held : {"Walk", "Run", "Scared", "Atak", "Fall", "Climb"}) {
        const Clip* clip = set.find(held);
        if (!clip) continue;
        // Put in front, so the stronger bool's transitions stand first: from "Idle", the one to
        // "Run" comes before the one to "Walk".
        for (const std::string& from : weaker) set.transitions.insert(set.transitions.begin(), {from, held, held});
        // "Atak" does not loop and needs no release: its `next` leads to "Idle", from where a bool
        // that is still set starts it again.
        if (clip->loop) releases.push_back({held, "Idle", held, false});
        // Added only after its own transitions are made, or the state would get one to itself.
        weaker.push_back(held);
    }
    // Releases stand last, behind the transitions that lead straight to a stronger state.
    set.transitions.insert(set.transitions.end(), releases.begin(), releases.end());
    return set;
}

const AnimationSet& dragon() {
    static const AnimationSet set = heldByBools({flight("Idle", 0.6f), flight("Walk", 0.52f), flight("Run", 0.38f),
                                                 breath(), tumbling(flight("FlyRot", 0.9f, 2)), lingering(bellyUp())});
    return set;
}

const AnimationSet& cannon() {
    static const AnimationSet set =
        engineThatAttacks(1.1f, {{"barrel", ScaleX, {{0.1f, 1}, {0.37f, 0.86f}, {0.42f, 1.1f}, {0.6f, 1}}},
                                 {"barrel", ScaleY, {{0.1f, 1}, {0.37f, 1.2f}, {0.42f, 0.9f}, {0.6f, 1}}},
                                 {"barrel", X, {{0.41f, 0}, {0.48f, 24}, {0.9f, 0}}},
                                 {"spin", X, {{0.4f, 0}, {0.52f, 18}, {1, 0}}},
                                 {"body", Angle, {{0.4f, 0}, {0.5f, -5}, {0.7f, 0}}},
                                 {"wheelFront", Angle, {{0.4f, 0}, {0.52f, -24}, {1, 0}}},
                                 {"crewFeet", X, {{0.4f, 0}, {0.52f, 26}, {1, 0}}},
                                 {"crew", Angle, {{0, 0}, {0.2f, 14}, {0.4f, -8}, {0.5f, -24}, {1, 0}}}});
    return set;
}

// The load vanishes at 0.4, when "Fire" goes out, and returns at 0.88 with 0.3 of its size, to be
// whole again at the end. It shrinks while hidden, so only the growing is seen.
const AnimationSet& catapult() {
    static const AnimationSet set = engineThatAttacks(
        1.5f, {{"arm", Angle, {{0, 0}, {0.32f, -12}, {0.4f, 58}, {0.46f, 50}, {0.52f, 57}, {0.9f, 0}}},
               {"load", Shown, {{0, 1}, {0.4f, 0}, {0.88f, 1}}},
               {"load", Scale, {{0.4f, 1}, {0.88f, 0.3f}, {1, 1}}},
               {"body", Angle, {{0.38f, 0}, {0.45f, 4}, {0.6f, 0}}},
               {"flag", Angle, {{0.38f, 0}, {0.45f, 14}, {0.56f, -8}, {0.7f, 0}}},
               {"crew", Angle, {{0, 0}, {0.32f, -20}, {0.45f, 8}, {0.8f, 0}}}});
    return set;
}

const AnimationSet& wagon() {
    static const AnimationSet set =
        engineThatAttacks(1, {{"arm", X, {{0, 0}, {0.3f, 26}, {0.4f, -56}, {0.55f, -48}, {1, 0}}},
                              {"body", X, {{0.35f, 0}, {0.45f, 6}, {0.7f, 0}}}});
    return set;
}

// No transitions join these clips, so they are played by name. Mouth and beard both swing seven
// times a loop, which keeps them moving together.
const AnimationSet& guide() {
    static const AnimationSet set{{
        with(alive("Idle_Tutorial"), {{"armFar", Angle, swing(-4, -22, 2)},
                                      {"mouth", ScaleY, swing(1, 0.45f, 7)},
                                      {"beard", Y, swing(2, -1, 7)}}),
        with(alive("Idle_Trzyma"), {{"armFar", Angle, swing(-24, -30, 2)}}),
        slideIn("Idle_Tutorial_On", -4),
        slideIn("Idle_Tutorial_On2", -24),
        {.name = "Idle_Tutorial_Off",
         .seconds = 0.4f,
         .tracks = {{"root", X, {{0, 0}, {0.25f, -22}, {1, offStage}}}, {"body", Angle, {{0, 0}, {0.5f, 10}}}}},
    }};
    return set;
}

}  // namespace oakhallow::clips
