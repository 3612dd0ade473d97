/*
 * Assembles the three landscapes from templates of scenery pieces. `land` and `clouds` turn
 * hand-placed arrangements of props into pieces, `skyline` does the same for bare peaks, and
 * `underClouds` adds one shared set of clouds to each landscape. `backgroundSets` builds
 * everything on its first call and hands out pointers to the stored result. Pictures refer to the
 * looks in `Global_Kolors` by address instead of holding their own.
 */
#include <fmt/core.h>

#include "content/effects/Scenery.h"
#include "effects/Background.h"
#include "effects/Global_Kolors.h"
#include "effects/Rand_play_tween.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"

namespace oakhallow {

namespace {

// Sorting orders in the scenery layer. What stands on a plane takes the few that follow.
constexpr int highCloudOrder = 0;
// The gaps of ten keep the planes apart. The hills use 40 for the ground, 41 for props and 42 for
// a mill's sails, all still behind the meadow at 50.
constexpr int farCloudOrder = 10;
constexpr int peakOrder = 20;
constexpr int nearCloudOrder = 30;
constexpr int hillOrder = 40;
constexpr int meadowOrder = 50;

/// Something that stands on a piece: a part of scenery/props.svg, or a cloud of scenery/sky.svg.
struct Prop {
    // Serves both as the node's name and as the name of the part in the picture file, so it must
    // match the art exactly.
    std::string name;
    Vec2 at;
    float scale = 1;
};
using Props = std::vector<Prop>;

// One plane's sorting order and looks. The looks are held by pointer, so all pictures of a plane
// share them.
struct PlaneStyle {
    int order;
    const Look* ground;
    const Look* props;
};

// The meadow alone has a separate look for its props; hills and peaks use one look for ground and
// props.
constexpr PlaneStyle meadow{meadowOrder, &Global_Kolors::Plan_Mat1, &Global_Kolors::Plan1Mat};
constexpr PlaneStyle hills{hillOrder, &Global_Kolors::Plan_Mat2, &Global_Kolors::Plan_Mat2};
constexpr PlaneStyle peaks{peakOrder, &Global_Kolors::Plan_Mat3, &Global_Kolors::Plan_Mat3};

// Makes one template whose `Koniec` child marks its right end at `width`. The counter gives each
// piece a name of its own, such as "Scenery piece 1". Callers pass a `dress` that captures their
// locals by reference, so it has to run before this returns and must not be kept.
Ref<Node> piece(float width, const std::function<void(Node&)>& dress) {
    static int count = 0;
    return makeTemplate(fmt::format("Scenery piece {}", ++count), [&](Node& root) {
        root.setLayer(Layer::Background);
        root.add<Part>().Koniec = root.addChild("Koniec", {width, 0});
        dress(root);
    });
}

// Keeps the address of `look`, which must therefore outlive the picture. The scale is set on the
// node and so applies to its children too.
Node& addPicture(Node& parent, const std::string& art, const Prop& place, int order, const Look* look) {
    Node& node = parent.addChild(place.name, place.at);
    node.setLocalScale(place.scale);
    addSprite(node, "scenery/" + art, SortingLayer::Scenery, order).sharedLook = look;
    return node;
}

void addProp(Node& parent, const Prop& prop, const PlaneStyle& style) {
    Node& node = addPicture(parent, "props#" + prop.name, prop, style.order + 1, style.props);
    if (prop.name != "mill") return;
    // The sails hang under the mill and inherit its scale: on a mill of scale 0.75 the hub sits
    // 0.66 * 0.75 = 0.495 above the mill's origin.
    Node& sails = addPicture(node, "props#sails", {"sails", {0, 0.66f}}, style.order + 2, style.props);
    sails.add<Rand_play_tween>().myTween = [](Node& hub) {
        // A relative full turn ends at the angle where it began, and linear easing keeps the speed
        // even, so the endless loop shows no jump.
        return tweenLocalRotation(hub, -360, 14).relative().ease(Ease::Linear).loops(Tween::forever);
    };
}

/// Two pieces for each arrangement of props: as it is drawn, and mirrored.
std::vector<Ref<Node>> land(const std::string& art, const PlaneStyle& style, const std::vector<Props>& arrangements) {
    // Taken from the art itself, so the end marker and the mirroring stay right when the picture's
    // size changes.
    const float width = sprite("scenery/" + art).bounds().size().x;
    std::vector<Ref<Node>> pieces;
    for (const Props& props : arrangements) {
        for (const bool mirrored : {false, true}) {
            pieces.push_back(piece(width, [&](Node& root) {
                // A flipped ground extends to the left of its node, so it is placed at `width` to
                // cover the same stretch from 0 to `width`.
                Node& ground = addPicture(root, art, {"Ground", {mirrored ? width : 0, 0}}, style.order, style.ground);
                ground.get<SpriteRenderer>()->flipX = mirrored;
                for (Prop prop : props) {
                    // The loop works on a copy, since the same arrangement serves both versions.
                    // On a ground 6 wide, a prop at 1.7 would move to 4.3. Its height stays, and
                    // its picture is not flipped.
                    if (mirrored) prop.at.x = width - prop.at.x;
                    addProp(root, prop, style);
                }
            }));
        }
    }
    return pieces;
}

std::vector<Ref<Node>> skyline(const std::string& art) {
    // `{{}}` is one arrangement without props, not an empty list, which would give no pieces at
    // all. With its mirror image each picture yields two pieces, so a skyline has four.
    std::vector<Ref<Node>> pieces = land(art + "-1", peaks, {{}});
    for (const Ref<Node>& other : land(art + "-2", peaks, {{}})) pieces.push_back(other);
    return pieces;
}

// Makes one piece per arrangement, without mirrored versions. `tones` is kept by address and must
// outlive the pieces.
std::vector<Ref<Node>> clouds(int order, const Tones& tones, const std::vector<Props>& arrangements) {
    // Fixed, because clouds have no ground picture to measure. The x positions in the arrangements
    // are chosen to lie within it.
    constexpr float width = 7;
    std::vector<Ref<Node>> pieces;
    for (const Props& props : arrangements) {
        pieces.push_back(piece(width, [&](Node& root) {
            for (const Prop& cloud : props) {
                // Each cloud is three pictures at one place: the middle tone behind, with the dark
                // and light parts one order above it.
                addPicture(root, "sky#" + cloud.name + "-middle", cloud, order, &tones.middle);
                addPicture(root, "sky#" + cloud.name + "-dark", cloud, order + 1, &tones.dark);
                addPicture(root, "sky#" + cloud.name + "-light", cloud, order + 1, &tones.light);
            }
        }));
    }
    return pieces;
}

// clang-format off
/// All landscapes lie under the same sky. Its highest clouds show only on upright screens.
ZestawTlo underClouds(ZestawTlo set) {
    // The static lists are built once, on the first call. The landscapes then share the same nine
    // cloud templates instead of each making its own.
    static const auto near = clouds(nearCloudOrder, Global_Kolors::ChmuraMatPlan1, {
        {{"tall", {2, 0.2f}, 1.25f}},
        {{"long", {4, 1.1f}, 1.1f}},
        {{"small", {1.5f, 1.5f}, 1.2f}, {"tall", {5.2f, -0.2f}}}});
    static const auto far = clouds(farCloudOrder, Global_Kolors::ChmuraMatPlan2, {
        {{"long", {2, 0}, 0.8f}, {"small", {5.4f, 2.6f}, 0.8f}},
        {{"small", {1.2f, 1.2f}, 0.7f}, {"tall", {4.6f, -0.3f}, 0.75f}},
        {{"long", {3.6f, 3.2f}, 0.7f}, {"small", {6, 0.5f}, 0.6f}}});
    // The highest clouds reuse the tones of the nearest ones, though they are sorted behind
    // everything else.
    static const auto high = clouds(highCloudOrder, Global_Kolors::ChmuraMatPlan1, {
        {{"long", {2.2f, 0}, 1.3f}, {"tall", {5, 5.5f}, 1.5f}},
        {{"tall", {4.6f, 1.6f}, 1.3f}, {"small", {1.5f, 7.5f}, 1.5f}},
        {{"small", {1.6f, 3}, 1.4f}, {"long", {4.4f, 9}, 1.5f}}});
    set.PlanChmury1 = near;
    set.PlanChmury2 = far;
    set.PlanChmury3 = high;
    return set;
}

// Three meadow arrangements become six pieces and four hill arrangements eight. The props' heights
// are set by hand to suit this ground, so a change to its picture means placing them again.
ZestawTlo vale() {
    return underClouds({
        .Plan1 = land("vale-meadow", meadow, {
            {{"oak", {1.7f, 0.8f}}, {"bush", {2.5f, 0.72f}, 0.8f}, {"oak", {5.2f, 0.5f}, 0.8f}},
            {{"bush", {0.6f, 0.58f}, 0.8f}, {"fence", {2, 0.66f}, 0.8f}, {"oak", {4.1f, 0.42f}}},
            {{"rock", {1.3f, 0.72f}, 0.5f}, {"oak", {3, 0.6f}, 0.75f}, {"bush", {4.8f, 0.45f}, 0.7f}}}),
        .Plan2 = land("vale-hills", hills, {
            {{"mill", {1.95f, 1.5f}, 0.75f}, {"oak", {3.9f, 0.82f}, 0.4f}, {"oak", {4.5f, 1.4f}, 0.3f}},
            {{"cottage", {1.5f, 1.38f}, 0.6f}, {"cottage", {2.4f, 1.3f}, 0.6f}, {"oak", {0.8f, 1.15f}, 0.4f},
             {"oak", {5.2f, 0.9f}, 0.4f}},
            {{"oak", {1.6f, 1.5f}, 0.4f}, {"oak", {2.9f, 1.1f}, 0.45f}, {"haystack", {4.2f, 0.7f}, 0.4f}},
            {{"oak", {2.5f, 1.4f}, 0.35f}, {"oak", {4, 1.35f}, 0.28f}, {"oak", {4.4f, 1.38f}, 0.32f}}}),
        .Plan3 = skyline("vale-peaks")});
}

// Here the hills have three arrangements, which gives six pieces.
ZestawTlo highlands() {
    return underClouds({
        .Plan1 = land("highland-meadow", meadow, {
            {{"pine", {1.5f, 0.8f}, 1.1f}, {"pine", {2.3f, 0.7f}, 0.8f}, {"rock", {4.3f, 0.42f}, 0.8f}},
            {{"rock", {1.8f, 0.78f}, 0.8f}, {"pine", {4.2f, 0.42f}, 1.1f}, {"pine", {5.1f, 0.45f}, 0.8f}},
            {{"fence", {1.9f, 0.68f}, 0.8f}, {"pine", {3.3f, 0.5f}, 0.85f}, {"rock", {5.2f, 0.46f}, 0.5f}}}),
        .Plan2 = land("highland-hills", hills, {
            {{"ruin", {1.9f, 1.52f}, 0.7f}, {"pine", {3, 1}, 0.4f}, {"pine", {3.35f, 0.85f}, 0.4f}},
            {{"pine", {0.9f, 1.15f}, 0.4f}, {"pine", {1.3f, 1.2f}, 0.5f}, {"cottage", {2.5f, 1.15f}, 0.6f}},
            {{"pine", {1.7f, 1.3f}, 0.45f}, {"rock", {2.6f, 1}, 0.4f}, {"pine", {5.5f, 0.8f}, 0.5f}}}),
        .Plan3 = skyline("highland-peaks")});
}

// The mill in the first hill arrangement gets its turning sails from `addProp`, as in `vale`.
ZestawTlo coast() {
    return underClouds({
        .Plan1 = land("coast-meadow", meadow, {
            {{"maple", {1.8f, 0.8f}}, {"haystack", {3.9f, 0.42f}, 0.8f}, {"poplar", {5.2f, 0.5f}, 0.9f}},
            {{"poplar", {0.8f, 0.6f}, 0.9f}, {"fence", {2, 0.66f}, 0.8f}, {"maple", {4.3f, 0.42f}, 0.85f}},
            {{"haystack", {1.6f, 0.78f}, 0.7f}, {"haystack", {2.2f, 0.74f}, 0.55f}, {"maple", {3.4f, 0.5f}, 0.7f}}}),
        .Plan2 = land("coast-hills", hills, {
            {{"mill", {1.9f, 1.28f}, 0.75f}, {"poplar", {3.3f, 0.86f}, 0.4f}, {"poplar", {3.65f, 0.76f}, 0.4f}},
            {{"cottage", {2.1f, 1.26f}, 0.6f}, {"maple", {1.4f, 1.18f}, 0.4f}, {"haystack", {5, 0.72f}, 0.45f}},
            {{"haystack", {1.7f, 1.1f}, 0.4f}, {"maple", {2.7f, 1.05f}, 0.4f}, {"poplar", {5.3f, 0.78f}, 0.4f}},
            {{"poplar", {0.6f, 0.9f}, 0.4f}, {"poplar", {0.95f, 1.05f}, 0.45f}, {"maple", {4.3f, 0.74f}, 0.35f}}}),
        .Plan3 = skyline("coast-cliffs")});
}
// clang-format on

}  // namespace

std::vector<const ZestawTlo*> backgroundSets() {
    // Static because the returned pointers lead into this array. The list has three rounds of
    // three: with themes taken in turn, the vale stands at positions 0, 5 and 7, whose remainders
    // by 3 are 0, 2 and 1, so it meets each theme once.
    static const std::array sets{vale(), highlands(), coast()};
    // The order shifts every round, so that each landscape meets each of the three battle themes.
    return {&sets[0], &sets[1], &sets[2], &sets[1], &sets[2], &sets[0], &sets[2], &sets[0], &sets[1]};
}

}  // namespace oakhallow
