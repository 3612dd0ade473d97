// Watching the steered block come to rest, and placing it.

#include "audio/AudioEvent_.h"
#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/SpamerKlockow.h"
#include "castle/Sterowanie.h"
#include "castle/World.h"
#include "effects/MySetColor.h"
#include "flow/GameMenager.h"
#include "flow/Tutorial.h"
#include "platform/physics/Physics.h"
#include "platform/render/CameraRig.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

constexpr int stepsToBeStuck = 3;
constexpr float nudge = 0.05f;

struct FreeSpot {
    Vec2 position;
    float distance;
};

/// The first free cell to one side of a position.
FreeSpot freeSpotBeside(Vec2 position, float side) {
    constexpr int mostSteps = 50;
    constexpr float farAway = 1000;
    const World& world = *World::instance;
    // The search starts one cell away, so the box's own column is not offered. With cells of 0.5,
    // a box at x 3 and side -1, it looks at 2.5, then 2.0, and so on.
    for (int step = 1; step <= mostSteps; ++step) {
        const Ref<TileInfo> cell = world.cellAt(position + Vec2{side * world.CelSize * static_cast<float>(step), 0});
        if (cell && !cell->zajety) return {cell->PozNaGridzie, glm::distance(cell->PozNaGridzie, gridKey(position))};
    }
    return {position, farAway};
}

}  // namespace

void Sterowanie::onPhysicsStep() {
    if (!isSteering()) return;
    // Both counts cover a single step and must be zeroed before probe(), which adds to them. The
    // still count must be up to date by then too, since probe() nudges stuck blocks by it.
    IleKockowDotykaINieDaSieOsadic = 0;
    BlokujKlockaInt = 0;
    stillSteps_ = !IsTouching && Target->Rig->velocity.y == 0 ? stillSteps_ + 1 : 0;
    const Support support = probe();
    SetZrobKlocekCzerwony(BlokujKlockaInt > 0);
    SetZrobKlocekCzerwonyGdyNieMogeOsadzicNaKlocku(IleKockowDotykaINieDaSieOsadic > 0);

    // Rest on blocks and rest on the ground are timed apart: a block that slides from one to the
    // other starts its second anew.
    if (support != Support::Ground) OsadzanieKlockaDeleyGround = OsadzanieKlockaDeleyT;
    if (support != Support::Blocks) OsadzanieKlockaDeley = OsadzanieKlockaDeleyT;
    // freeIfStuck acts from the third still step and resets the count when it nudges, so this
    // comes into play from the fourth, when there was no such nudge.
    if (stillSteps_ > stepsToBeStuck && IleKockowDotykaINieDaSieOsadic > 0) tipOffCorner();
    // A finger or a reason against placing holds back the placing but not the countdown: a block
    // that has had its second may settle on the first step after the finger lifts.
    if (support == Support::None || IsTouching || BlokujKlockaInt > 0 || Target->NieOsadzalny) return;
    if (Time::runOut(std::min(OsadzanieKlockaDeleyGround, OsadzanieKlockaDeley))) OsadzKlocek();
}

Sterowanie::Support Sterowanie::probe() {
    constexpr float groundReach = 0.1f;
    for (const Ref<Box>& box : Target->livingBoxes()) {
        const Collider& collider = *box->collider2D;
        freeIfStuck(*box);
        // The count is only compared with zero, so finding the same zone twice changes nothing.
        if (collider.isTouching(contactFilterMaskaDachow)) ++BlokujKlockaInt;
        if (!Physics::overlapCollider(collider, contactFilterMaskaDachow, 1).empty()) ++BlokujKlockaInt;

        const Vec2 foot = box->node().position() - Vec2{0, box->boxCollider2D->size.y / 2};
        if (Physics::raycast(foot, {0, -1}, groundReach, contactFilterGround.layerMask) ||
            collider.isTouching(contactFilterGround)) {
            ByloDotykanie = ByloDotykanieT;
            return Support::Ground;
        }
        if (collider.isTouching(contactFilterBoxes)) {
            ByloDotykanie = ByloDotykanieT;
            if (CzyDaSieOsadzicNaKlockach()) return Support::Blocks;
            ++IleKockowDotykaINieDaSieOsadic;
        }
    }
    return Support::None;
}

/// Nudges a block that has stopped against a wall beside the box, with no finger on it, away from that wall. It waits a
/// few steps, for a move holds the block still in the next: nudged at once, a block let go in a shaft of its own width
/// would rattle between the walls and never fall.
void Sterowanie::freeIfStuck(const Box& box) {
    if (stillSteps_ < stepsToBeStuck) return;
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}}) {
        const Vec2 edge = box.node().position() + side * box.boxCollider2D->size.x / 2.0f;
        if (!Physics::raycast(edge, side, nudge, contactFilterBoxes.layerMask)) continue;
        logInfo("Stuck");
        Target->Rig->movePosition(Target->Rig->position() - side * nudge);
        // Zeroing the count also ends the nudging for the rest of this probe, so walls on both
        // sides cannot push the block twice in one step.
        stillSteps_ = 0;
        return;
    }
}

/// Pushes a block that hangs on the corner of a box towards the column in which it counts as standing.
void Sterowanie::tipOffCorner() {
    const Vec2 position = Target->Rig->position();
    // Only x changes, by at most 0.05 at a time: from 2.13, with the column at 2.0, the block goes
    // to 2.08.
    Target->Rig->movePosition(moveTowards(position, Vec2{roundToCell(position.x), position.y}, nudge));
    stillSteps_ = 0;
}

bool Sterowanie::CzyDaSieOsadzicNaKlockach() {
    const World& world = *World::instance;
    const bool mayOverlap = Target->node().layer() == Layer::SteeredGhost;
    bool supported = false;
    for (const Ref<Box>& box : Target->livingBoxes()) {
        const Vec2 position = box->node().position();
        if (const Ref<TileInfo> below = world.cellAt(position - Vec2{0, Site::cell}); below && below->Box) {
            // A roof below is no support but a reason against placing.
            if (below->Box->Dach) {
                ++BlokujKlockaInt;
            } else {
                supported = true;
            }
        }
        if (const Ref<TileInfo> own = world.cellAt(position); own && own->zajety && !mayOverlap) supported = false;
    }
    if (!Target->CzyWszystkieMojeBoxySaNaGridzie()) ++BlokujKlockaInt;
    return supported;
}

void Sterowanie::OsadzKlocek() {
    // The rest timers may run out again while the block is flying back, so such calls are dropped
    // until the tween ends.
    if (KocekWAnimacjiTweenNieOsadzaj) return;
    if (isSteering() && tutorialRefuses()) {
        sendBack();
    } else {
        placeAndAskForNext();
    }
}

bool Sterowanie::tutorialRefuses() {
    const Ref<TutorialBudowanie> tutorial = TutorialBudowanie::instance;
    if (!tutorial || tutorial->KoniecTutoriala || Target->JuzJestemOsadzony) return false;
    return !tutorial->SprawdzKlocka(*Target);
}

void Sterowanie::sendBack() {
    constexpr Color smoke{1, 0.5f, 0.2f, 0.3f};
    constexpr Vec2 belowSpawn{0, -1.1f};
    for (const Ref<Box>& box : Target->livingBoxes()) helper().SpamSoftDym(box->node().position(), smoke);
    KocekWAnimacjiTweenNieOsadzaj = true;
    tweenPosition(Target->node(), SpamerKlockow::instance->PozToSpam->position() + belowSpawn, 0.2f)
        .ease(Ease::InOutQuad)
        .onComplete(this, [this] { KocekWAnimacjiTweenNieOsadzaj = false; });
    helper().WhipBig->Play(1, 1);
    helper().Ui_Error->Play(2, 1);
}

void Sterowanie::placeAndAskForNext() {
    if (isSteering()) place();
    // Cleared before the request goes out, so that whoever answers it finds no block under
    // control.
    jestTarget = false;
    if (IsTouching) {
        // On_TouchUp makes the request instead, so the touch that moved this block does not carry
        // on into the next.
        SpamujNext = true;
    } else {
        Actions::SpamujKlocek.raise();
    }
    if (OstatniKlocek) {
        GameMenager::instance->SpamujMonetyIZakonczGre();
        ZakonczSpamowanie();
    }
}

void Sterowanie::place() {
    // The red has to go while Target is still set, since clearRefusal walks its boxes. Target is
    // emptied last because WykrywanieWrogowPodKlockiem needs them as well.
    SetZrobKlocekCzerwony(false);
    SetZrobKlocekCzerwonyGdyNieMogeOsadzicNaKlocku(false);
    if (const Ref<CameraRig> rig = helper().ProCam()) rig->removeTarget(Target->node(), 2);
    for (const Ref<Box>& box : Target->livingBoxes()) {
        helper().WykrywanieRzeczyDoZabiciaGdyKlockOsadzony(box->node().position());
    }
    Target->Osadz();
    GameMenager::instance->SprawdzNajwyzszyPunkWiezy();
    playEffect(EfektNaSpajanie, Target->node().position());
    if (!Target->NieWykrywajWrogowNaOsadzenie) WykrywanieWrogowPodKlockiem();
    Target = {};
}

void Sterowanie::WykrywanieWrogowPodKlockiem() {
    constexpr std::size_t mostFound = 40;
    constexpr float clearance = 0.06f;  // Whoever merely stands on the box or leans against it is not under it.
    for (const Ref<Box>& box : Target->livingBoxes()) {
        if (box->WnetrzeTlo) continue;
        const Vec2 position = box->node().position();
        // A box of 0.5 is searched as 0.44, which leaves out 0.03 on each side.
        const Vec2 size = box->boxCollider2D->size - clearance;
        for (const Ref<Collider>& found :
             Physics::overlapBox(position, size, BodyToMoveGdyOsadzam.layerMask, mostFound)) {
            logInfo("Wykryl{}", found->node().name);
            const Ref<Body> body = found->node().get<Body>();
            if (!body) continue;
            const FreeSpot left = freeSpotBeside(position, -1);
            const FreeSpot right = freeSpotBeside(position, 1);
            // Distances count from the box and not from whoever is moved. With a tie the right
            // side wins.
            const bool goesLeft = left.distance < right.distance;
            const Vec2 spot = (goesLeft ? left : right).position;
            body->setPosition(spot);
            logInfo("ClosestEmptyPoz{}({:.2f}, {:.2f})", goesLeft ? "Left" : "Right", spot.x, spot.y);
        }
    }
}

void Sterowanie::SetZrobKlocekCzerwony(bool red) {
    // onPhysicsStep calls this at each step while a block is steered; acting only on a change
    // keeps the error sound and the tween from starting over and over.
    if (std::exchange(_zrobKlocekCzerwonyT, red) == red) return;
    if (red) {
        showRefusal(1);
    } else {
        clearRefusal();
    }
}

void Sterowanie::SetZrobKlocekCzerwonyGdyNieMogeOsadzicNaKlocku(bool blinking) {
    if (std::exchange(ZrobKlocekCzerwonyGdyNieMogeOsadzicNaKlockuT, blinking) == blinking) return;
    if (blinking) {
        AnimNieMogePostawicEnum = start(AnimNieMogePostawic());
    } else {
        // Stopped first, or the routine could turn the block red again after the clearing.
        AnimNieMogePostawicEnum.stop();
        clearRefusal();
    }
}

Routine Sterowanie::AnimNieMogePostawic() {
    // Contact that ends within a second does not blink, for the setter stops the routine before
    // its first round. After that each round takes 0.6 seconds, with the red cleared for the last
    // 0.1.
    co_await seconds(1);
    while (isSteering()) {
        showRefusal(0.7f);
        co_await seconds(0.5f);
        clearRefusal();
        co_await seconds(0.1f);
    }
}

void Sterowanie::showRefusal(float strength) {
    helper().Ui_Error->Play(4, 1);
    for (const Ref<Box>& box : Target->livingBoxes()) {
        if (box->MySetColorSkr) box->MySetColorSkr->ChangeKolorOverlayTweenOneWay({1, 0, 0, strength}, 0.1f);
    }
}

void Sterowanie::clearRefusal() {
    // The block may be gone when a blink ends, so an empty Target is accepted here, while
    // showRefusal needs one.
    if (!Target) return;
    for (const Ref<Box>& box : Target->livingBoxes()) {
        if (box->MySetColorSkr) box->MySetColorSkr->ChangeKolorOverlayTween(Color::clear(), 0, 0, 0);
    }
}

}  // namespace oakhallow
