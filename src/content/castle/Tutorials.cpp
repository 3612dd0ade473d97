#include "content/castle/Tutorials.h"

#include "audio/SoundHooks.h"
#include "content/castle/Blocks.h"
#include "content/characters/Characters.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "effects/Pulse.h"
#include "flow/Tutorial.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/SpriteRenderer.h"

namespace oakhallow {

namespace {

/// The target squares by column and row. The first level deals four Ls and then bars; the fifth block closes the
/// king's hall and the sixth drops into a gap.
const std::vector<std::vector<CellOffset>> steps{
    {{13, 1}, {14, 1}, {13, 2}, {13, 3}}, {{4, 1}, {5, 1}, {4, 2}, {4, 3}}, {{6, 3}, {6, 4}, {7, 4}, {8, 4}},
    {{12, 2}, {12, 3}, {12, 4}, {11, 4}}, {{8, 5}, {9, 5}, {10, 5}},        {{5, 2}, {5, 3}, {5, 4}},
};

void addSteps(TutorialBudowanie& tutorial) {
    tutorial.overlay = tutorial.node().addChild("Tutorial steps");
    tutorial.overlay->setLayer(Layer::Effects);
    for (const std::vector<CellOffset>& squares : steps) {
        auto& step = tutorial.overlay->addChild("Step").add<KlocekTutorial>();
        step.node().setActive(false);
        for (const CellOffset cell : squares) {
            Node& square =
                step.node().addChild("Square", Vec2{Site::left, Site::groundRowY} + Vec2(cell.x, cell.y) * Site::cell);
            addSprite(square, "tutorial/target", SortingLayer::Inside, 10).look.lit = false;
            square.add<Pulse>().throb = -0.18f;
            step.PozKwadrawty.emplace_back(square);
        }
        tutorial.KlockiDoWlaczenia.emplace_back(step);
    }
}

/// A speech window's parchment: its picture, and how far it reaches beyond the text on each side to hold its frame
/// and its tail.
struct Bubble {
    const char* picture;
    float left, top, right, bottom;
};
/// Its tail leaves the left side near the top, 18 units under the text's top, and points at the speaker's face.
constexpr Bubble tailLeft{"tutorial/speech-side", 84, 34, 34, 34};
constexpr Bubble tailDownLeft{"tutorial/speech-above", 70, 30, 34, 58};
constexpr Bubble tailUpLeft{"tutorial/speech-below", 70, 62, 34, 34};

/// The window's rectangle is its text's; the parchment reaches beyond it. Touches pass through.
OknoTutorial& addSpeech(Node& parent, const Place& where, const Bubble& bubble, Vec2 largest) {
    Node& window = ui::box(parent, "Speech", where);
    ui::image(window, bubble.picture, fill(-bubble.left, -bubble.top, -bubble.right, -bubble.bottom));
    OknoTutorial& speech = window.add<OknoTutorial>();
    speech.windowRect = window.get<UiRect>();
    speech.textComponent = ui::label(window, fill(), {.size = 36});
    speech.minWidth = 200;
    speech.minHeight = 50;
    speech.maxWidth = largest.x;
    speech.maxHeight = largest.y;
    auto& voice = window.add<OnEnablePlaySound>();
    voice.Sound = sound(Sfx::Speech);
    voice.Zrodlo = 4;
    window.setActive(false);
    return speech;
}

/// Lets a speech window wrap at the width of a stretching box and grow to its height, so that the words take what room
/// the screen's shape leaves them.
class SpeechRoom : public Component {
public:
    Ref<OknoTutorial> speech;
    Ref<UiRect> room;
    Vec2 taken;  ///< Of the room's width and height, in its own units: what the parchment and the guide take.

private:
    void onEnable() override { fit(); }
    void onFrame() override { fit(); }
    void fit() {
        const Vec2 left = room->worldRect().size() / room->node().worldScale() - taken;
        speech->maxWidth = std::max(left.x, speech->minWidth);
        speech->maxHeight = std::max(left.y, speech->minHeight);
    }
};

/// The ballroom's guide rides his cloud at the top left of `room` and speaks from his right, the tail of his words at
/// his face; the words fill the rest of the room.
TutorialManager& addGuideInRoom(Node& root, Node& room) {
    constexpr float scale = 0.4f;
    constexpr Vec2 feet{85, -270};   // From the room's top left corner: his hat just under its top.
    constexpr Vec2 words{280, -62};  // The text's top left corner: the tail's tip at his face, just clear of him.
    ui::place(root);
    Node& stand = ui::box(room, "Guide", {.anchor = anchor::TopLeft, .at = feet});
    stand.setLocalScale(scale);
    TutorialManager& guide = root.add<TutorialManager>();
    guide.SkelAnim = addGuide(stand);
    Node& cloud = guide.SkelAnim->node().addChild("Cloud", {0, -0.2f});  // He slides in on it.
    cloud.setLocalScale(1.6f);
    addSprite(cloud, "menus/cloud", SortingLayer::Default, -10).look.lit = false;
    guide.SkelAnim->node().setActive(false);

    guide.oknoTut = addSpeech(room, {.anchor = anchor::TopLeft, .at = words}, tailLeft, {440, 270});
    guide.oknoTut->node().setLocalScale(0);
    auto& fitting = guide.oknoTut->node().add<SpeechRoom>();
    fitting.speech = guide.oknoTut;
    fitting.room = room.get<UiRect>();
    fitting.taken = {words.x + tailLeft.right, -words.y + tailLeft.bottom};
    return guide;
}

/// The building tutorial's guide rides a cloud at the left, clear of the ground where the first enemies walk in, with
/// the plume of his hat under the wave's number. He speaks to his right, both tails pointing at his head: the first
/// window above the falling blocks, and the second under it, left of them and over the squares. Upright, he floats in
/// the sky.
TutorialManager& addGuideOnCloud(Node& root) {
    constexpr float scale = 0.4f;
    constexpr Vec2 feet{170, 556};
    constexpr Vec2 uprightFeet{170, 1250};
    constexpr Vec2 head{100, 183};  // From his feet: where both tails point.
    constexpr float gap = 20;       // Between the tips of the tails, which lie inside their pictures.
    ui::place(root);
    Node& stand = ui::box(root, "Guide", {.anchor = anchor::BottomLeft, .at = feet});
    ui::whenUpright(stand, {.anchor = anchor::BottomLeft, .at = uprightFeet});
    Node& figure = ui::box(stand, "Figure", {});
    figure.setLocalScale(scale);
    TutorialManager& guide = root.add<TutorialManager>();
    guide.SkelAnim = addGuide(figure);
    // A child of the figure, so that it comes and goes with him; he slides onto it.
    Node& cloud = guide.SkelAnim->node().addChild("Cloud", {0, -0.2f});
    cloud.setLocalScale(1.6f);
    addSprite(cloud, "menus/cloud", SortingLayer::Default, -10).look.lit = false;
    guide.SkelAnim->node().setActive(false);

    // Each window grows away from its tail's tip, and pops up from there.
    Node& speech = ui::box(root, "Speech place", {.anchor = anchor::BottomLeft, .at = feet + head});
    ui::whenUpright(speech, {.anchor = anchor::BottomLeft, .at = uprightFeet + head}, 0.8f);
    const Vec2 tip{6, 6};  // Of each tail, from its picture's corner.
    guide.oknoTut = addSpeech(
        speech, {.anchor = anchor::BottomLeft, .at = Vec2{tailDownLeft.left, tailDownLeft.bottom + gap / 2} - tip},
        tailDownLeft, {900, 116});
    guide.oknoTut->node().setLocalScale(0);
    guide.oknoTut2 = addSpeech(
        speech,
        {.anchor = anchor::TopLeft, .at = Vec2{tailUpLeft.left, -tailUpLeft.top - gap / 2} - Vec2{tip.x, -tip.y}},
        tailUpLeft, {320, 236});
    return guide;
}

}  // namespace

Ref<Node> buildingTutorial() {
    return makeTemplate("Building tutorial", [](Node& root) {
        addGuideOnCloud(root);
        addSteps(root.add<TutorialBudowanie>());
    });
}

Ref<Node> ballroomTutorial() {
    return makeTemplate("Ballroom tutorial", [](Node& root) {
        // The dancers take the floor, the tax the top left and the counters the top right. On a wide screen he speaks
        // from the wall right of the king (who ends 85 units right of the middle), over the dancers' heads (which stay
        // 60 units over it) and under the counters; upright, from the foot of the screen, under the dancers, with the
        // way on under his words.
        Node& room =
            ui::box(root, "Guide's room", {.anchor = {{0.5f, 0.5f}, {1, 1}}, .at = {40, -25}, .size = {-120, -190}});
        ui::whenUpright(room, {.anchor = anchor::BottomEdge, .at = {0, 78}, .size = {-20, 188}});
        TutorialManager& guide = addGuideInRoom(root, room);
        guide.Tut1 = false;
        guide.Tut2SalaBalowa = true;
        guide.NameTekstu = "KrokSala";
        // As the chest screen does while it waits; where the way on appears once the guide is done.
        guide.tapHint = ui::title(root, {.anchor = anchor::BottomRight, .at = {-40, 50}, .size = {640, 100}},
                                  {.term = "TapToContinue"})
                            .node();
        ui::whenUpright(*guide.tapHint, {.anchor = anchor::Bottom, .at = {120, 0}, .size = {640, 70}});
        guide.tapHint->add<Pulse>();
        guide.tapHint->setActive(false);
    });
}

}  // namespace oakhallow
