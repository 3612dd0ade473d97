/*
 * Builds the backdrop of a level: a sky with its own camera, strips of landscape and cloud pieces,
 * and a sideways parallax. `Tlo` picks a set for the stage and gives each `Plan` its templates
 * before asking it to build. The plan lays out its pieces from seeded draws; if it moves, two
 * routines then shift the node and replace pieces that leave on the right.
 */
#include "effects/Background.h"

#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "platform/render/CameraRig.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "shared/Actions.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"

namespace oakhallow {

void GradientCreate::onCreate() {
    constexpr float halfHeight = 0.577f;
    Camera& main = *Camera::main();
    main.depth = 0;
    main.background.reset();
    main.cullingMask &= ~maskOf(gradientLayer);

    auto& camera = node().addChild("Gradient Cam").add<Camera>();
    camera.background = Color::black();
    // The lower depth puts the sky beneath the main camera's picture, whose own background was
    // removed above to let it show.
    camera.depth = main.depth - 3;
    camera.cullingMask = maskOf(gradientLayer);
    camera.orthographicSize = halfHeight;
    camera.usesLighting = false;

    if (PrefNiebo) {
        const Ref<Node> sky = instantiate(PrefNiebo, camera.node());
        sky->setLocalScale(100);
        sky->setLocalPosition({0, 0});
        sky->setLayer(Layer::Sky);
        return;
    }
    // The plane is so wide that the screen shows only its middle: a vertical gradient through three mixed colours.
    Node& plane = camera.node().addChild("Gradient Plane");
    plane.setLocalScale({20, 1.01f});
    plane.setLayer(Layer::Sky);
    mesh = plane.add<MeshRenderer>();
    mesh->vertices = {{.position = {-100, halfHeight}, .color = topColor},
                      {.position = {100, halfHeight}, .color = top2Color},
                      {.position = {-100, -halfHeight}, .color = top3Color},
                      {.position = {100, -halfHeight}, .color = bottomColor}};
    mesh->triangles = {0, 1, 2, 1, 3, 2};
}

void Plan::SpamujTlo(int Level, int Index) {
    constexpr int mostPieces = 50;
    if (Prefs.empty()) return;
    // The old routines must end before their pieces go: `refill` reads both ends of the list, and
    // a second `drift` would double the speed.
    stopRoutines();
    node().setPosition({0, node().position().y});
    UsunZespamowane();

    // With the screen's right edge at 10 and an offset of 2, the strip starts at -12 and grows
    // until a piece ends at 12 or beyond.
    const float reach = helper().WorldCamera()->visibleRect().max.x + StartOffset;
    StartPoz = {-reach, node().position().y};
    for (int i = 0; i < mostPieces; ++i) {
        // Each piece has its own seed: stage 3, plane 2, piece 4 gives 30204. The limit of 50
        // pieces keeps the planes' seeds, 100 apart, from overlapping.
        Random::seed(static_cast<int>(Level * 10000LL + Index * 100 + i));
        Zespamowane.push_back(spawnPiece(StartPoz));
        const Vec2 end = Zespamowane.back()->Koniec->position();
        if (end.x >= reach) break;
        StartPoz = end;
    }
    // Ends the repeatable sequence, so that later draws, including those of `refill`, do not
    // follow from the stage.
    Random::reseedFromClock();

    if (MoveSpeed <= 0) return;
    start(drift());
    start(refill());
}

void Plan::UsunZespamowane() {
    for (const Ref<Part>& piece : Zespamowane) {
        if (piece) destroy(piece->node());
    }
    Zespamowane.clear();
}

Ref<Part> Plan::spawnPiece(Vec2 position) {
    return Pool::named(PoolName)->spawn(Random::pick(Prefs), position, 0, node())->get<Part>();
}

Routine Plan::drift() {
    while (true) {
        node().setPosition(node().position() + Vec2{MoveSpeed * Time::delta(), 0});
        co_await nextFrame();
    }
}

Routine Plan::refill() {
    while (true) {
        co_await seconds(1);
        const Vec2 leftEnd = Zespamowane.front()->node().position();
        if (helper().PozNaEkranieX(leftEnd).x > -0.1f) {
            const Ref<Part> piece = spawnPiece(leftEnd);
            // Moves the new piece back by its own length, so that its right end meets the strip:
            // with the strip's end at -12 and `Koniec` at 5, it goes to -17.
            piece->node().setPosition({leftEnd.x - piece->Koniec->localPosition().x, leftEnd.y});
            Zespamowane.insert(Zespamowane.begin(), piece);
        }
        if (helper().PozNaEkranieX(Zespamowane.back()->node().position()).x > 1.1f) {
            despawn(Zespamowane.back()->node());
            Zespamowane.pop_back();
        }
    }
}

void Tlo::onEnable() { listen(Actions::StartGame, &Tlo::buildForStage); }

void Tlo::onStart() {
    if (GameMenager::instance && GameMenager::instance->TestingMode) buildForStage();
}

void Tlo::buildForStage() { Inicjalize(playerData().Stage); }

void Tlo::Inicjalize(int Level) {
    // The sets wrap round: with three of them, stage 4 takes index 3 % 3 = 0. Stages below 1 count
    // as 1.
    if (!sets.empty()) WybranyeTlo = sets[(std::max(Level, 1) - 1) % countOf(sets)];
    if (!WybranyeTlo) return;
    const auto lists = WybranyeTlo->ListaRzeczy();
    for (int i = 0; i < std::min(countOf(plans), countOf(lists)); ++i) {
        plans[i]->Prefs = lists[i];
        plans[i]->SpamujTlo(Level, i);
    }
}

void Parallax::onStart() {
    Cam = helper().ProCam();
    StartPos = node().position().x;
}

void Parallax::onLateFrame() {
    if (Cam) node().setPosition({Cam->node().position().x * ParallaxEffect + StartPos, node().position().y});
}

}  // namespace oakhallow
