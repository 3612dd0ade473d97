/*
 * Builds the skeletons of the figures and siege engines as plain data: bones, slots that hang
 * pictures on those bones, and the caller's skins. Two private builders do most of the work:
 * humanoid() turns a set of joints into a person or a brute, and engine() turns axles and a hinge
 * into a cannon, catapult or wagon. The dragon and the guide have tables of their own. Bones are
 * tied together by name, so renaming one means changing its children and its slots as well. In
 * every table a parent stands before its children.
 */
#include "content/characters/Rigs.h"

namespace oakhallow::rigs {
namespace {

// Hangs on the bone "head", so a table that uses this slot must have that bone, as those of
// humanoid() and dragon() do.
Slot faceSlot(Face face) { return {"Twarz", "head", face == Face::Awake ? "Normalna" : "Nieprzytomna"}; }

// Joints measured from the figure's pivot, not from the parent bone, with y negative upwards. The
// person's crown at -190 thus lies 78 above the neck at -112, although its bones are children of
// the head.
struct Build {
    Vec2 hips, neck, crown, chest, farShoulder, nearShoulder, farHand, nearHand, farHip, nearHip;
};

// The legs hang from "spin" and not from "body", so the body can lean while they stay. Both arms
// hang from "aim", so turning that one bone carries weapon, string, arrow and shield along. "spin"
// turns about the neck and moves everything but "root". Slots run from back to front, from the
// cape to the shield. The hair starts as hairstyles[0].
Rig humanoid(const Build& build, const std::vector<Skin>& skins, Face face) {
    return {{{"root", "", {0, 0}},
             {"spin", "root", build.neck},
             {"legFar", "spin", build.farHip},
             {"legNear", "spin", build.nearHip},
             {"body", "spin", build.hips},
             {"cape", "body", build.neck},
             {"head", "body", build.neck},
             {"plume", "head", build.crown},
             {"hair", "head", build.crown},
             {"aim", "body", build.chest},
             {"armFar", "aim", build.farShoulder},
             {"weapon", "armFar", build.farHand},
             {"string", "armFar", {-56, -96}},
             {"arrow", "armFar", build.chest},
             {"armNear", "aim", build.nearShoulder},
             {"shield", "armNear", build.nearHand}},
            {{"cape", "cape"},
             {"wlosy_tyl", "hair", hairstyles[0].back},
             {"pack", "cape"},
             {"weapon", "weapon"},
             {"string", "string"},
             {"armFar", "armFar"},
             {"legFar", "legFar"},
             {"legNear", "legNear"},
             {"torso", "body"},
             {"plume", "plume"},
             {"head", "head"},
             faceSlot(face),
             {"beard", "head"},
             {"wlosy", "head", hairstyles[0].front},
             {"hat", "head"},
             {"arrow", "arrow"},
             {"armNear", "armNear"},
             {"shield", "shield"}},
            skins};
}

// Measured from the pivot, like Build. An engine may leave out mast and crewX; the flag and crew
// bones are still made, at x = 0.
struct Chassis {
    Vec2 frontAxle, backAxle;
    Vec2 hinge;  ///< Of the barrel, the throwing arm or the ram.
    Vec2 mast = {0, 0};
    float crewX = 0;
};

// The body sits midway between the axles: the cannon's (-30, -48) and (70, -28) give (20, -38).
// The wheels hang from "spin", so the body can rock without them. The crew hangs from "root", so
// it stays put when the engine tips.
Rig engine(const Chassis& chassis, const std::vector<Skin>& skins) {
    // The legs are set on either side of crewX: the cannon's 138 puts them at 128 and 150.
    constexpr float crewHipY = -39;
    return {{{"root", "", {0, 0}},
             {"spin", "root", {0, -80}},
             {"body", "spin", (chassis.frontAxle + chassis.backAxle) / 2.0f},
             {"aim", "body", chassis.hinge},
             {"barrel", "aim", chassis.hinge},
             {"arm", "body", chassis.hinge},
             {"load", "arm", {114, -176}},
             {"flag", "body", chassis.mast},
             {"wheelFront", "spin", chassis.frontAxle},
             {"wheelBack", "spin", chassis.backAxle},
             {"crewFeet", "root", {chassis.crewX, 0}},
             {"crew", "crewFeet", {chassis.crewX, crewHipY}},
             {"crewLegFar", "crewFeet", {chassis.crewX - 10, crewHipY}},
             {"crewLegNear", "crewFeet", {chassis.crewX + 12, crewHipY}}},
            {{"crewLegFar", "crewLegFar"},
             {"crewLegNear", "crewLegNear"},
             {"crew", "crew"},
             {"flag", "flag"},
             {"load", "load"},
             {"arm", "arm"},
             {"barrel", "barrel"},
             {"frame", "body"},
             {"wheelFront", "wheelFront"},
             {"wheelBack", "wheelBack"}},
            skins};
}

}  // namespace

// The named members must keep the order in which Build declares them, or this does not compile.
Rig person(const std::vector<Skin>& skins, Face face) {
    return humanoid({.hips = {0, -50},
                     .neck = {0, -112},
                     .crown = {12, -190},
                     .chest = {0, -96},
                     .farShoulder = {-20, -98},
                     .nearShoulder = {24, -98},
                     .farHand = {-53, -74},
                     .nearHand = {37, -62},
                     .farHip = {-13, -50},
                     .nearHip = {15, -50}},
                    skins, face);
}

// The joints are not the person's scaled by one factor: the hips are 1.4 times as high, the neck
// almost 1.8 times.
Rig brute(const std::vector<Skin>& skins, Face face) {
    return humanoid({.hips = {0, -72},
                     .neck = {-8, -200},
                     .crown = {-8, -278},
                     .chest = {0, -178},
                     .farShoulder = {-54, -178},
                     .nearShoulder = {58, -178},
                     .farHand = {-102, -120},
                     .nearHand = {77, -96},
                     .farHip = {-28, -68},
                     .nearHip = {32, -68}},
                    skins, face);
}

// "spin" is the topmost bone here; there is no "root". The head and jaw follow "aim", which hangs
// from the neck, so aiming leaves the neck where it is. The near wing comes last and covers even
// the face.
Rig dragon(const std::vector<Skin>& skins, Face face) {
    return {{{"spin", "", {0, -50}},
             {"body", "spin", {0, -50}},
             {"neck", "body", {-40, -70}},
             {"aim", "neck", {-72, -116}},
             {"head", "aim", {-72, -116}},
             {"jaw", "head", {-78, -106}},
             {"wingFar", "body", {-8, -84}},
             {"wingNear", "body", {12, -80}},
             {"tail", "body", {52, -44}},
             {"tailTip", "tail", {118, -27}},
             {"legFar", "body", {-38, -28}},
             {"legNear", "body", {32, -24}}},
            {{"wingFar", "wingFar"},
             {"tailTip", "tailTip"},
             {"tail", "tail"},
             {"legFar", "legFar"},
             {"torso", "body"},
             {"legNear", "legNear"},
             {"neck", "neck"},
             {"jaw", "jaw"},
             {"head", "head"},
             faceSlot(face),
             {"wingNear", "wingNear"}},
            skins};
}

// The face is ignored, since engine() makes no slot for one; the parameter keeps the signature
// equal to that of the figures.
Rig cannon(const std::vector<Skin>& skins, Face) {
    return engine({.frontAxle = {-30, -48}, .backAxle = {70, -28}, .hinge = {-24, -102}, .crewX = 138}, skins);
}

Rig catapult(const std::vector<Skin>& skins, Face) {
    return engine(
        {.frontAxle = {-118, -41}, .backAxle = {92, -41}, .hinge = {-34, -76}, .mast = {-62, -180}, .crewX = 186},
        skins);
}

Rig wagon(const std::vector<Skin>& skins, Face) {
    return engine({.frontAxle = {-136, -50}, .backAxle = {180, -50}, .hinge = {-200, -72}, .mast = {216, -296}}, skins);
}

// Brings its own single skin. The leg slots sit on "root", so the body can sway over still feet,
// and the eyes and mouth have bones of their own instead of the shared face slot.
Rig guide() {
    return {{{"root", "", {0, 0}},
             {"body", "root", {0, -125}},
             {"cape", "body", {10, -295}},
             {"head", "body", {0, -290}},
             {"plume", "head", {50, -520}},
             {"eyes", "head", {-38, -393}},
             {"mouth", "head", {-33, -335}},
             {"beard", "head", {-35, -355}},
             {"armFar", "body", {-62, -260}},
             {"armNear", "body", {68, -260}}},
            {{"cape", "cape"},
             {"armFar", "armFar"},
             {"legFar", "root"},
             {"legNear", "root"},
             {"torso", "body"},
             {"plume", "plume"},
             {"head", "head"},
             {"eyes", "eyes"},
             {"mouth", "mouth"},
             {"beard", "beard"},
             {"armNear", "armNear"}},
            {{"guide", {"characters/guide"}}}};
}

}  // namespace oakhallow::rigs
