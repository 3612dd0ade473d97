/*
 * Builds the ballroom card as one template: `ballroomCard` puts a `Panel_Sala` on the root, and
 * the helpers then add the scenery, the throne, the applause and the tax panel beneath it. Each
 * helper creates its nodes, places them and links them to the component that will use them. The
 * order matters where one part needs another: the throne comes before the applause, which takes
 * the king's animator, and the `PodatekMenager` exists before its countdown and buttons. Parts
 * that must not show at first are switched off as soon as they are built.
 */
#include "content/rooms/Ballroom.h"

#include "audio/SoundHooks.h"
#include "content/characters/Characters.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "inhabitants/ObjectHooks.h"
#include "inhabitants/Panel_Sala.h"
#include "meta/PodatekMenager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Lines.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/WindowButtons.h"

namespace oakhallow {
namespace {

/// Where the floor meets the wall, as a fraction of the screen's height: a little behind the last row of dancers.
constexpr float horizon = 0.47f;
// Both corners are the same point, so whatever uses this keeps its own size, and the pivot {0.5,
// 0} rests its bottom edge on the horizon.
constexpr Anchor onHorizon{{0.5f, horizon}, {0.5f, horizon}, {0.5f, 0}};
constexpr Vec2 baySize{480, 760};

/// The ballroom scales each dancer by about 100; this makes a figure of that some 230 units tall.
constexpr float dancerScale = 3.3f;

// The chandeliers have their pivot at the top centre, so this small swing moves the lower end
// while the top stays at the ceiling.
const AnimationSet& swinging() {
    static const AnimationSet set{
        {{.name = "Idle", .seconds = 3.4f, .loop = true, .tracks = {{"", Channel::Angle, swing(-2, 2)}}}}};
    return set;
}

// The track names a child "Tip", so the animator belongs on that child's parent, as
// `addTaxButtons` does with "Finger". The parent itself stays put, free to be placed by others.
const AnimationSet& pointing() {
    static const AnimationSet set{
        {{.name = "Idle", .seconds = 0.8f, .loop = true, .tracks = {{"Tip", Channel::Y, swing(0, -26)}}}}};
    return set;
}

Ref<Node> dancer() {
    return makeTemplate("Dancer", [](Node& root) {
        root.setLayer(canvasLayer);
        // The princess gets only this child as `Konetner`, so turning it leaves the label, a child
        // of its sibling, readable.
        Node& turned = root.addChild("Turned");
        turned.setLocalScale(dancerScale);
        const FigureParts figure = addFigure(turned, Figure::Princess);
        figure.node.add<SortOrderY>();
        addLooks(root, figure, Figure::Princess);

        Node& inCanvasUnits = root.addChild("Canvas units");
        inCanvasUnits.setLocalScale(0.01f);
        ui::image(inCanvasUnits, "ballroom/shadow");

        Node& label = inCanvasUnits.addChild("Rent", {0, 280});
        label.add<SortingGroup>().sortingLayer = SortingLayer::Overlay;
        label.setActive(false);

        auto& princess = root.add<Ksiezniczka_UI>();
        princess.KontIleKasy = label;
        princess.TextIleKasy = ui::title(label, {.size = {240, 80}}, {.size = 60, .color = ui::gold});
        princess.Anim = figure.animator;
        princess.Konetner = turned;
        princess.DzwiekNaSpadniecie = sound(Sfx::Punch);
        princess.AudioPojawienieSieNapisuNadGlowa = sound(Sfx::Popup);
        // `Tup` runs when the figure's clip raises "Land", so it keeps in step with the animation
        // and not with a timer. The event's name must match the clip's exactly.
        figure.animator.on("Land", princess, &Ksiezniczka_UI::Tup);
    });
}

// Lines up seven bays around the centre, 478 apart, so that the strip is 6 x 478 + 480 = 3348
// units wide before scaling and reaches past the sides of wide screens. The backdrop takes no
// touches, as it would otherwise catch those meant for others.
void addWall(Node& root) {
    ui::veil(root, Color::hex(0x64427e)).takesTouches = false;
    Node& wall = ui::box(root, "Wall", {.anchor = onHorizon, .size = baySize});
    wall.setLocalScale(0.85f);
    ui::whenUpright(wall, {.anchor = onHorizon, .size = baySize}, 1.3f);
    for (int bay = -3; bay <= 3; ++bay) {
        constexpr float overlap = 2;  // Hides the seams.
        ui::image(wall, "ballroom/bay", {.at = {static_cast<float>(bay) * (baySize.x - overlap), 0}});
    }
    // At 240 to either side, the two lamps hang almost exactly over the seams between the middle
    // bay and its neighbours.
    for (const float side : {-1.0f, 1.0f}) {
        const Anchor fromCeiling{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
        Node& lamp = ui::image(wall, "ballroom/chandelier", {.anchor = fromCeiling, .at = {side * 240, -20}}).node();
        // The right side of an assignment is evaluated first, so the animator is already on the
        // lamp when the component that refers to it is added.
        lamp.add<SetAnimRandom>().Anim = lamp.add<Animator>(swinging());
    }
    // The floor has to fill the whole width up to the horizon whatever the screen's shape, which
    // it can do only if the picture may be stretched.
    ui::image(root, "ballroom/floor", {.anchor = {{0, 0}, {1, horizon}}}).keepAspect = false;
}

/// Returns the king's animator.
Animator& addThrone(Node& root) {
    // The offset of -44 brings the foot of the throne below the horizon, so that it stands on the
    // floor and not on the line where the wall begins. Both orientations share this place.
    const Place where{.anchor = onHorizon, .at = {0, -44}, .size = {520, 400}};
    Node& throne = ui::image(root, "ballroom/throne", where).node();
    ui::whenUpright(throne, where, 1.3f);
    Node& seat = throne.addChild("King", {0, 112});
    // A dancer ends up at about 3.3 x 100 = 330, so 350 makes the king about as large as his
    // guests.
    seat.setLocalScale(350);
    const FigureParts king = addFigure(seat, Figure::King);
    king.node.add<Random_AnimIdlePlay>().AnimName = "Happy2";
    return king.animator;
}

/// A tilted balloon that rises, its string hanging straight down.
void addBalloon(Node& bunch, Vec2 start, Color color, float speed) {
    // Sprites measure their pixels divided by `artPixelsPerUnit`; scaling by the same number shows
    // the picture at one canvas unit per pixel. Lengths below this node, such as the string's 0.9,
    // are therefore in sprite units.
    Node& balloon = bunch.addChild("Balloon", start);
    balloon.setLocalScale(artPixelsPerUnit);
    addSprite(balloon, "ballroom/balloon").look.tint = color;
    balloon.add<SortingOrderByY>();
    auto& tilt = balloon.add<OnEnableRandRotEulZ>();
    tilt.Angle1 = -14;
    tilt.Angle2 = 14;
    auto& lift = balloon.add<MoveTowords>();
    lift.Kierunek = {0, 1};
    lift.Speed = speed;

    Node& knot = balloon.addChild("Knot");
    // As a child of the balloon the knot would lean with it, and the string's end, which hangs
    // below the knot, would swing out to the side. The knot therefore sets an angle of its own.
    knot.add<OnEnableSetEuleZ>();
    auto& line = knot.add<LineRenderer>();
    line.width = 0.03f;
    line.look.tint = ui::ink;
    line.sortingLayer = SortingLayer::Inside;
    auto& string = knot.add<LineRenderTwoObject>();
    string.Line = line;
    string.StartPoint = knot;
    string.EndPoint = knot.addChild("End", {0, -0.9f});
}

// The bunch sits 140 units below the screen's bottom edge and each balloon starts 45 lower than
// the one before, so they rise into view one after another.
void addBalloons(Node& parent) {
    constexpr Color colors[] = {ui::red, ui::gold, ui::blue, ui::green, Color::hex(0xee7fb0)};
    Node& bunch = ui::box(parent, "Balloons", {.anchor = anchor::Bottom, .at = {0, -140}});
    bunch.add<SortingGroup>();
    for (int i = 0; i < 10; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        // As 3 and 10 share no factor, the ten balloons get each value from 0 to 9 once, in a
        // mixed order that looks random but is the same every time. For i = 3 it is 9: right side,
        // x = 340 + 55 x 9 = 835, y = -135, speed 330 + 14 x 9 = 456.
        const auto scatter = static_cast<float>(i * 3 % 10);
        addBalloon(bunch, {side * (340 + 55 * scatter), -45.0f * static_cast<float>(i)}, colors[i % countOf(colors)],
                   330 + 14 * scatter);
    }
}

/// What greets newcomers: applause, confetti, balloons and a king who jumps for joy.
Node& addApplause(Node& root, Animator& king) {
    // This clip has no tracks and moves nothing. It serves as a clock that raises "Clap" once in
    // each three-second round for as long as the node is active.
    static const AnimationSet clapping{{{.name = "Idle", .seconds = 3, .loop = true, .events = {{0.6f, "Clap"}}}}};
    Node& applause = ui::box(root, "Applause");
    auto& hands = applause.add<PlaySoundFromAnim>();
    hands.AudioSound1 = sound(Sfx::Applause);
    hands.Source = 4;
    hands.Volume = 0.3f;
    applause.add<Animator>(clapping).on("Clap", hands, &PlaySoundFromAnim::PlaySound1);

    auto& joy = applause.add<RestartAnim>();
    joy.Anim = king;
    joy.AnimName = "Happy1";
    addParticles(ui::box(applause, "Confetti", {.anchor = anchor::centredOn(0.5f, 0.6f)}), Particles::Confetti, 300)
        .playOnEnable = true;
    addBalloons(applause);
    // Everything above hangs on this one node, so activating it starts the clapping, the confetti
    // and the balloons together.
    applause.setActive(false);
    return applause;
}

// Hands the buttons to `tax` and leaves them hidden. The row is 444 wide to hold both takes
// exactly: 260 + 14 + 170.
void addTaxButtons(Node& panel, PodatekMenager& tax) {
    constexpr float bottom = 36, height = 116;
    Button& ready = ui::button(panel, "tax", {.anchor = anchor::Bottom, .at = {0, bottom}, .size = {440, height}},
                               {.tone = ui::Tone::Gold, .term = "CollectTax"});
    // The take stands alone in the middle when doubling would pay no more.
    Node& takes =
        ui::row(panel, "Takes", {.anchor = anchor::Bottom, .at = {0, bottom}, .size = {444, height}}, 14).node();
    Button& take = ui::button(takes, "take", {.size = {260, height}}, {.term = "TakeTax"});
    Button& twice = ui::button(takes, "double", {.size = {170, height}}, {.tone = ui::Tone::Gold, .text = "x2"});
    ready.clicked.bind(tax, &PodatekMenager::offerTake);
    take.clicked.bind(tax, &PodatekMenager::BtnTake);
    twice.clicked.bind(tax, &PodatekMenager::BtnX2);
    tax.BtnReady = ready;
    tax.BtnTakeObj = take.node();
    tax.BtnX2Obj = twice.node();

    Node& hint = ui::box(panel, "Hint", {.anchor = anchor::Bottom, .at = {-30, 0}});
    Node& finger = hint.addChild("Finger");
    ui::image(finger.addChild("Tip"), "finger", {.size = {130, 130}});
    finger.add<Animator>(pointing());
    // The finger lies inside the hint, so it can be seen only while both nodes are active.
    tax.PalecTutorial = finger;
    tax.DoWylGdyCzekajNaPodatek = {ready.node(), hint};
    // The "Takes" row itself stays active; only its buttons are hidden, so that showing one of
    // them is enough.
    for (Node* hidden : {&ready.node(), &take.node(), &twice.node(), &hint}) hidden->setActive(false);
}

void addCountdown(Node& panel, PodatekMenager& tax) {
    Node& waiting = ui::panel(panel, {.anchor = anchor::Bottom, .at = {0, 38}, .size = {440, 112}}, ui::Panel::Slot);
    ui::label(waiting, {.anchor = anchor::Top, .at = {0, -6}, .size = {400, 42}}, {.term = "NextTaxIn", .size = 30});
    waiting.setActive(false);
    tax.DoWylGdyMoznaPobrac = {waiting};

    // It sits on the panel and not on the slot, so hiding the slot does not switch the component
    // off.
    auto& countdown = panel.add<CzasDoPokazania>();  // After the tax, which sets its interval.
    countdown.NazwaZmiennej = "Podatek";
    countdown.JesliPierwszyRazDawajOdRazu = true;
    countdown.CountDownText =
        ui::title(waiting, {.anchor = anchor::Bottom, .at = {0, 6}, .size = {400, 62}}, {.size = 48});
    tax.CzasDoPokazaniaSkr = countdown;
}

/// Stands where the buttons would, while the tax is due but the treasury cannot hold all of it.
void addFullTreasury(Node& panel, PodatekMenager& tax) {
    // Takes up the same rectangle as the countdown's slot, so the two must not be active at the
    // same time.
    Node& full = ui::panel(panel, {.anchor = anchor::Bottom, .at = {0, 38}, .size = {440, 112}}, ui::Panel::Slot);
    ui::label(full, {.anchor = anchor::Top, .at = {0, -6}, .size = {400, 42}}, {.term = "TreasuryFull", .size = 30});
    ui::title(full, {.anchor = anchor::Bottom, .at = {0, 8}, .size = {400, 56}},
              {.term = "TreasuryFullHint", .size = 36});
    full.setActive(false);
    tax.SkarbiecPelny = full;
}

PodatekMenager& addTax(Node& root, Panel_Sala& hall) {
    constexpr Vec2 size{520, 370};
    Node& panel = ui::panel(root, {.anchor = anchor::TopLeft, .at = {36, -64}, .size = size}, ui::Panel::Framed);
    ui::whenUpright(panel, {.anchor = anchor::Top, .at = {0, -ui::topBarHeight - 90}, .size = size}, 1.35f);
    ui::ribbon(panel, {.anchor = anchor::centredOn(0.5f, 1), .at = {0, -10}, .size = {480, 120}},
               {.term = "Tax", .size = 50});

    auto& tax = panel.add<PodatekMenager>();
    tax.PanelSala = hall;
    tax.AudioFjuu = sound(Sfx::WhipLow);
    tax.AudioPuff = sound(Sfx::Puff);
    tax.Zegar = ui::image(panel, "ballroom/hourglass", {.at = {-150, 42}, .size = {170, 170}}).node();
    tax.Zegar->setLocalScale(0.5f);

    Node& sum = ui::box(panel, "Sum", {.at = {70, 42}, .size = {300, 110}});
    // Both fields name the same box, which also holds the figure and the sparkles, so a change
    // made through either field moves them all together.
    tax.KontTextCZynsz = tax.CenterObiekt = sum;
    tax.TextCzynsz = ui::title(sum, fill(), {.size = 84, .color = ui::gold});
    tax.ParticleSystemPuf = addParticles(sum, Particles::Sparkles, 200);

    addCountdown(panel, tax);
    addFullTreasury(panel, tax);
    addTaxButtons(panel, tax);
    return tax;
}

}  // namespace

Ref<Node> ballroomCard() {
    return makeTemplate("Ballroom", [](Node& root) {
        ui::place(root);
        auto& hall = root.add<Panel_Sala>();
        addWall(root);
        Animator& king = addThrone(root);

        Node& dancers = ui::box(root, "Dancers");
        dancers.add<SortingGroup>();
        hall.KontenerNaKsiezczki = dancers;
        hall.PrefabKsiezczka = dancer();
        hall.RandomRangeX = {0.12f, 0.88f};
        hall.RandomRangeY = {0.02f, 0.33f};
        // With the 0.01 set in `dancer`, this range shows the shadow and label at 0.95 to 1.3
        // times their canvas size, and the figure at about 314 to 429.
        hall.SkalaRange = {95, 130};
        hall.OffsetYNaDole = 0.24f;
        hall.AudioApplause = sound(Sfx::Applause);
        hall.ObjApplauseLoop = addApplause(root, king);
        hall.Podatek_Menager = addTax(root, hall);

        Button& close = ui::button(root, "next", {.anchor = anchor::BottomRight, .at = {-36, 36}, .size = {150, 130}},
                                   {.icon = "arrow-right"});
        close.clicked.bind(close.node().add<Btn_WyjdzDoMenu>(), &Btn_WyjdzDoMenu::OnClick);
        close.node().setActive(false);
        hall.ZamknijBtn = close.node();

        Button& rehearse = ui::button(root, "rehearse", {.anchor = anchor::Bottom, .at = {0, 36}},
                                      {.tone = ui::Tone::Grey, .icon = "princess"});
        rehearse.clicked.bind(hall, &Panel_Sala::TestujZebrKsiezniczki);
        hall.developerButton = rehearse.node();
    });
}

}  // namespace oakhallow
